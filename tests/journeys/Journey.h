#pragma once

#include <string>
#include <string_view>

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/componentsCore/SceneObject.h"
#include "engine/utilities/StringUtilities.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "support/LevelTest.h"
#include "support/Player.h"

namespace support {

/// A player who goes through the game by touches alone, on the shipped content, against the local server as a new
/// player finds it.
class Journey : public LevelTest {
protected:
    Journey() { server.useNewPlayerVariants(); }

    /// Waits for the button to appear and to take touches, and taps it.
    void press(std::string_view button) {
        ASSERT_TRUE(stepUntil([&] { return isShown(button); })) << button << " in " << states();
        waitForRest();
        tap(button);
        waitForRest();
    }

    /// Without the line breaks and blanks of wrapping.
    std::string textOf(std::string_view path) const {
        using engine::StringUtilities;
        const auto* label = get<engine::SceneObject>(path).getComponent<engine::LabelComponent>();
        if (!label) throw std::runtime_error(std::string(path) + " has no label");
        return StringUtilities::join(StringUtilities::split(label->getString(), " \n"), " ");
    }

    int tokens() const { return std::stoi(textOf("TokenCount")); }

    /// From the landing page to the map of the city that was played last.
    void goToTheMap() {
        press("PlayButton");
        ASSERT_TRUE(stepUntil([&] { return states().starts_with("paris"); })) << states();
        settle();
        waitForRest();
    }

    /// From the landing page to the map, as a player who has won the six levels before level 7.
    void goToLevelSevenOnTheMap() {
        boot();
        game::LevelProgressionManager& progression = game::gameGlobals().getLevelProgressionManager();
        for (int number = 1; number < 7; ++number) {
            const std::string level = "states/levels/paris/" + std::to_string(number);
            progression.setScoreForLevel(level, 1000);
            progression.setNumberOfMasteryEarnedForLevel(level, 3);
        }
        progression.setHighestUnlockedLevelName("states/maps/progression/paris", "states/levels/paris/7");
        goToTheMap();
        press("ClaimButton");  // the day's gift, which a returning player finds first
        press("DoneButton");
        waitForState("paris");
    }

    /// Taps its node on the map, starts it from its dialog, and plays it to the dialog of the end.
    Player::Result playLevel(int number, Player& who) {
        press("Level" + std::to_string(number));
        press("StartButton");
        return who.play();
    }
    Player::Result playLevel(int number) { return playLevel(number, player); }

    Player player{*this};
};

}  // namespace support
