// What a level reports of its play: the first move, the lengths of the words, the tilts and the time played.

#include <string>

#include "engine/globals/Globals.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/bridge/android/Storage.h"
#include "engine/utilities/DecimalText.h"
#include "engine/utilities/TimeUtilities.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/gameMode/BaseGameModeComponent.h"
#include "game/utilities/GameboardUtilities.h"

namespace game {
namespace {

namespace tracking = engine::tracking;
using engine::globals;

constexpr int AVERAGE_TIME_DECIMALS = 6;

}  // namespace

// The text is both the key that onGravityChanged counts under and the name that trackTiltCount
// sends. A value outside the four cases gives an empty string.
std::string BaseGameModeComponent::deviceOrientationString(engine::DeviceOrientation orientation) {
    switch (orientation) {
        case engine::DeviceOrientation::Portrait:
            return "portrait";
        case engine::DeviceOrientation::PortraitUpsideDown:
            return "portrait_upside_down";
        case engine::DeviceOrientation::LandscapeLeft:
            return "landscape_left_down";
        case engine::DeviceOrientation::LandscapeRight:
            return "landscape_right_down";
    }
    return {};
}

// Runs for each change of the board's gravity from the time the level enters the scene. A first
// tilt in some orientation finds no entry, so the map makes one at 0 and the count becomes 1.
void BaseGameModeComponent::onGravityChanged(Direction gravity) {
    const std::string orientation = deviceOrientationString(GameboardUtilities::getOrientationForGravity(gravity));
    LOG(Trace) << "NEW ORIENTATION " << orientation;
    ++mTiltCounts[orientation];
}

// Counts from the time that onAddedToScene stored, so it holds only once the level has entered the
// scene. Time spent in dialogs is included.
std::int64_t BaseGameModeComponent::getSecondsPlayed() {
    return engine::TimeUtilities::getCurrentSteadyTimeInSeconds() -
           globals().getStorage().getLongLong(SESSION_START_KEY);
}

void BaseGameModeComponent::trackFirstMove() const {
    const LevelStatusManagerComponent& status = getLevelStatus();
    const std::string level = status.getCurrentLevelName();
    // updateDynamicTuningRating counts an attempt when it ends, so the running one is not in the
    // number yet: after two finished attempts this is the third.
    const unsigned attempt = gameGlobals().getLevelProgressionManager().getAttemptsForLevel(level) + 1;
    globals().getTrackManager().logCount(tracking::LEVEL_STATS, tracking::TIME_PLAYED, tracking::FIRST_MOVE,
                                         mLastPlayedWord, level, "", std::to_string(getSecondsPlayed()),
                                         status.getLevelStatsAttribute(attempt));
}

void BaseGameModeComponent::sendTrackCallOnLevelEnd() {
    trackWordLengthPlayed();
    trackTiltCount();
    trackAverageTimePlayed();
}

void BaseGameModeComponent::trackWordLengthPlayed() {
    // The exchange empties the member before sending. If the player buys moves after a loss, the
    // next end then reports only the words played since. Four words of three letters go out as
    // "3_letter" with "4".
    for (const auto& [length, words] : std::exchange(mWordLengthCounts, {})) {
        getLevelStatus().trackLevelStat(tracking::WORD_LENGTH, std::to_string(length) + "_letter", "",
                                        std::to_string(words));
    }
}

void BaseGameModeComponent::trackTiltCount() {
    for (const auto& [orientation, tilts] : std::exchange(mTiltCounts, {})) {
        getLevelStatus().trackLevelStat(tracking::TILT, orientation, "", std::to_string(tilts));
    }
}

void BaseGameModeComponent::trackAverageTimePlayed() const {
    // Without a word played the average is 0, not a division by zero. Unlike the counts above,
    // mWordsPlayed is not emptied, so after playing on the average still covers the whole level:
    // 90 seconds and 12 words give 7.5.
    const double average = mWordsPlayed == 0 ? 0.0 : static_cast<double>(getSecondsPlayed()) / mWordsPlayed;
    getLevelStatus().trackLevelStat(tracking::AVG_TIME_PLAYED, tracking::MOVES, "",
                                    engine::toDecimalText(average, AVERAGE_TIME_DECIMALS));
}

void BaseGameModeComponent::trackTotalTimePlayed(bool hasQuit) const {
    const char* const defeat = hasQuit ? tracking::QUIT_LEVEL : tracking::FAILURE;
    // A win outranks hasQuit, which only chooses between the two kinds of defeat.
    const char* const outcome = areAllConditionsMet(LevelEndType::Win) ? tracking::SUCCESS : defeat;
    getLevelStatus().trackLevelStat(tracking::AVG_TIME_PLAYED, tracking::LEVEL, outcome,
                                    std::to_string(getSecondsPlayed()));
}

}  // namespace game
