#pragma once

#include <memory>
#include <vector>

#include "engine/serialization/Serialized.h"

namespace game {

/// How often each letter is drawn.
class LetterDistribution : public engine::Serialized {
public:
    /// The weights of A to Z.
    const std::vector<int>& getDistribution() const { return mDistribution; }

protected:
    void registerSerializedMembers() override;
    void onSerializedMembersAssigned() override;

private:
    std::vector<int> mDistribution;
};

/// The letter distributions for each band of skill, and how a rating chooses among them.
class DynamicTuningData : public engine::Serialized {
public:
    static constexpr char CONFIG_KEY[] = "dynamicTuning/DynamicTuningLetterDistributions";

    /// From the lowest skill to the highest.
    const std::vector<std::unique_ptr<LetterDistribution>>& getDistributionList() const { return mDistributionList; }
    /// The neutral band's place in the list.
    int getDistributionOffset() const { return mDistributionOffset; }
    /// The first and the last band, counted from the neutral one.
    int getMinDistributionIndex() const { return -mDistributionOffset; }
    int getMaxDistributionIndex() const { return mMaxDistributionIndex; }

    /// The rating points that one band spans.
    int getSkillRange() const { return mSkillRange; }
    int getNeutralSkillRating() const { return mNeutralSkillRating; }
    /// How many failures beyond a level's par lower the rating.
    int getSkillDecreaseLimit() const { return mSkillDecreaseLimit; }

protected:
    void registerSerializedMembers() override;
    void onSerializedMembersAssigned() override;

private:
    std::vector<std::unique_ptr<LetterDistribution>> mDistributionList;
    int mSkillDecreaseLimit = 0;
    int mDistributionOffset = 0;
    int mSkillRange = 1;
    int mNeutralSkillRating = 0;
    int mMaxDistributionIndex = 0;
};

}  // namespace game
