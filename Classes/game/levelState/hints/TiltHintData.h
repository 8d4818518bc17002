#pragma once

#include <string>

#include "engine/serialization/Serialized.h"
#include "game/levelState/gameboard/Direction.h"
#include "game/levelState/hints/TiltHintComponent.h"

namespace game {

/// When tilt hints show, in seconds, and what they look like.
class TiltHintData : public engine::Serialized {
public:
    using HintType = TiltHintComponent::HintType;

    static constexpr char CONFIG_KEY[] = "gameboard/tiltHintData";

    float getTimeUntilHint(HintType type) const;
    float getTimeBetweenHintAnimations(HintType type) const;
    /// For a goal that lies left, right or up in the gravity frame.
    static std::string getHintObjectPath(Direction direction);
    const std::string& getLevelNameToTurnOffHintPreference() const { return mLevelNameToTurnOffHintPreference; }

protected:
    void registerSerializedMembers() override;

private:
    float mTimeUntilHintTokenAgainstWall = 0.0f;
    float mTimeBetweenHintAnimationsTokenAgainstWall = 0.0f;
    float mTimeUntilHintTokenOneAwayFromWall = 0.0f;
    float mTimeBetweenHintAnimationsTokenOneAwayFromWall = 0.0f;
    std::string mLevelNameToTurnOffHintPreference;
};

}  // namespace game
