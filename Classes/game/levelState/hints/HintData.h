#pragma once

#include <vector>

#include "engine/serialization/Serialized.h"

namespace game {

/// Which word is hinted, and when. Times are seconds.
class HintData : public engine::Serialized {
public:
    static constexpr char CONFIG_KEY[] = "gameboard/hintData";

    /// In order of preference.
    const std::vector<int>& getWordLengthSelectionOrder() const { return mWordLengthSelectionOrder; }
    float getTimeUntilHint() const { return mTimeUntilHint; }
    /// From the start of one round to the start of the next.
    float getTimeBetweenHintAnimations() const { return mTimeBetweenHintAnimations; }
    float getTimeBetweenTileAnimations() const { return mTimeBetweenTileAnimations; }

protected:
    void registerSerializedMembers() override;

private:
    std::vector<int> mWordLengthSelectionOrder;
    float mTimeUntilHint = 10.0f;
    float mTimeBetweenHintAnimations = 5.0f;
    float mTimeBetweenTileAnimations = 0.0f;
};

}  // namespace game
