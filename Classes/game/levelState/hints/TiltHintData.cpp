/*
 * Answers two questions for tilt hints: how many seconds to wait for a given kind of hint, and
 * which scene object pictures the turn. Both waits go through one chooser over the serialized
 * members, so they treat None alike.
 */
#include "game/levelState/hints/TiltHintData.h"

namespace game {
namespace {

// None yields 0 instead of an error, so a result of 0 does not by itself mean that a hint is due
// at once.
float choose(TiltHintData::HintType type, float againstWall, float oneAwayFromWall) {
    if (type == TiltHintData::HintType::TokenAgainstWall) return againstWall;
    return type == TiltHintData::HintType::TokenOneAwayFromWall ? oneAwayFromWall : 0.0f;
}

}  // namespace

REGISTER_SERIALIZED_TYPE(TiltHintData);

void TiltHintData::registerSerializedMembers() {
    registerMember<&TiltHintData::mTimeUntilHintTokenAgainstWall>("TimeUntilHintTokenAgainstWall");
    registerMember<&TiltHintData::mTimeBetweenHintAnimationsTokenAgainstWall>(
        "TimeBetweenHintAnimationsTokenAgainstWall");
    registerMember<&TiltHintData::mTimeUntilHintTokenOneAwayFromWall>("TimeUntilHintTokenOneAwayFromWall");
    registerMember<&TiltHintData::mTimeBetweenHintAnimationsTokenOneAwayFromWall>(
        "TimeBetweenHintAnimationsTokenOneAwayFromWall");
    registerMember<&TiltHintData::mLevelNameToTurnOffHintPreference>("LevelNameToTurnOffHintPreference");
}

float TiltHintData::getTimeUntilHint(HintType type) const {
    return choose(type, mTimeUntilHintTokenAgainstWall, mTimeUntilHintTokenOneAwayFromWall);
}

float TiltHintData::getTimeBetweenHintAnimations(HintType type) const {
    return choose(type, mTimeBetweenHintAnimationsTokenAgainstWall, mTimeBetweenHintAnimationsTokenOneAwayFromWall);
}

// Turning the device counterclockwise brings its left side down, so a goal on the left needs that
// picture. Down has none, since gravity already pulls the token that way.
std::string TiltHintData::getHintObjectPath(Direction direction) {
    if (direction == Direction::Left) return "objects/tiltHint/tiltHintCounterClockwise";
    if (direction == Direction::Right) return "objects/tiltHint/tiltHintClockwise";
    ENGINE_ASSERT(direction == Direction::Up, "Attempting to show a tilt hint for an invalid direction");
    return "objects/tiltHint/tiltHint180";
}

}  // namespace game
