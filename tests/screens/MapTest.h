#pragma once

#include <gmock/gmock.h>

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/components/transitions/LoadingTransitionStateParameters.h"
#include "engine/globals/Navigation.h"
#include "engine/globals/blobConflictManager/BlobConflictManager.h"
#include "engine/utilities/StringUtilities.h"
#include "game/mapState/MapStates.h"
#include "game/mapState/ProgressionMapComponentStateParameters.h"
#include "progression/ProgressionTest.h"

namespace support {

/// The running game, for a player who travels the maps. Levels are won on paper.
class MapTest : public ProgressionTest {
protected:
    using Arrival = game::ProgressionMapComponentStateParameters;

    MapTest() { setConfig("gifting/giftingThrottle", R"({"GiftingThrottle": {"SurfacingTimesPerDay": 0}})"); }

    static Arrival afterWinning() { return Arrival(true, true); }

    /// Wins the levels of Paris from `first` to `last`, without any map seeing it.
    static void win(int first, int last, unsigned stars) {
        for (int number = first; number <= last; ++number) {
            progression().setScoreForLevel(paris(number), 1000);
            progression().setNumberOfMasteryEarnedForLevel(paris(number), stars);
        }
    }

    /// Goes to the current city through the loading transition, and waits for whatever happens there.
    void openMap(const Arrival& arrival = Arrival()) {
        engine::pushSceneState(
            game::mapStates::MAP_LOADING_TRANSITION,
            std::make_shared<engine::LoadingTransitionStateParameters>(
                progression().getCurrentCityName(),
                std::make_shared<Arrival>(arrival.getCanAutoStartNextLevel(), arrival.isFromLevel())));
        waitForRest();
    }

    void press(std::string_view button) {
        tap(button);
        waitForRest();
    }

    /// Merges in another device's record of the progression.
    void mergeIn(const std::string& members) {
        engine::globals().getBlobConflictManager().mergeInBlob(R"({"LevelProgressionManagerData": {)" + members + "}}");
        waitForRest();
    }

    template <typename Component>
    Component& componentOf(std::string_view path) const {
        return get<engine::SceneObject>(path).requireComponent<Component>("The test expects this component");
    }

    /// Without the line breaks and blanks of wrapping.
    std::string textOf(std::string_view path) const {
        using engine::StringUtilities;
        return StringUtilities::join(
            StringUtilities::split(componentOf<engine::LabelComponent>(path).getString(), " \n"), " ");
    }
};

}  // namespace support
