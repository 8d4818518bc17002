#pragma once

#include <array>

#include "engine/components/rendering/LabelComponent.h"
#include "engine/globals/Globals.h"
#include "engine/utilities/StringUtilities.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "support/LevelTest.h"
#include "support/Stage.h"

namespace support {

/// A level as the player reads it: through the labels of its HUD and its dialogs.
class HudTest : public LevelTest {
protected:
    static constexpr const char* LEVEL = "states/levels/paris/1";

    HudTest() {
        setConfig("levels/paris/1", R"({"TileGameModeDescription": {"NumberOfTilesToClear": 30}})");
        unlockTilt();
    }

    static game::LevelProgressionManager& progression() { return game::gameGlobals().getLevelProgressionManager(); }

    engine::SceneObject& object(std::string_view path) const { return get<engine::SceneObject>(path); }

    /// Without the blanks and line breaks that fitting adds.
    std::string textOf(std::string_view path) const {
        const auto& label = object(path).requireComponent<engine::LabelComponent>("No label");
        return engine::StringUtilities::join(engine::StringUtilities::split(label.getString(), " \n"), " ");
    }

    /// The "flows" events of a kingdom so far, each as "phylum/class/genus".
    std::vector<std::string> flows(const std::string& kingdom) {
        std::vector<std::string> found;
        for (const Json::Value& event : sentEvents()) {
            if (event["counter"] != "flows" || event["kingdom"] != kingdom) continue;
            found.push_back(event["phylum"].asString() + "/" + event["class"].asString() + "/" +
                            event["genus"].asString());
        }
        return found;
    }

    /// Also waits for it to stand still, and for the tap that opened it to be forgotten.
    void waitForDialog(const std::string& name) {
        waitForState(name);
        stepSeconds(0.7f);
    }
};

}  // namespace support
