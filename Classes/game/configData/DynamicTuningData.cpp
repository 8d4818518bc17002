/*
 * Loads the letter distributions with the numbers that choose among them, and validates both once
 * their members are assigned. That step also derives the highest band index, which has no config
 * key.
 */
#include "game/configData/DynamicTuningData.h"

#include "engine/utilities/Logger.h"

namespace game {

REGISTER_SERIALIZED_TYPE(LetterDistribution);

void LetterDistribution::registerSerializedMembers() {
    registerMember<&LetterDistribution::mDistribution>("Distribution");
}

void LetterDistribution::onSerializedMembersAssigned() {
    ENGINE_ASSERT(mDistribution.size() == 26, "Letter Distribution must account for all letters");
}

REGISTER_SERIALIZED_TYPE(DynamicTuningData);

void DynamicTuningData::registerSerializedMembers() {
    registerMember<&DynamicTuningData::mDistributionList>("DistributionList");
    registerMember<&DynamicTuningData::mSkillDecreaseLimit>("SkillDecreaseLimit");
    registerMember<&DynamicTuningData::mDistributionOffset>("DistributionOffset");
    registerMember<&DynamicTuningData::mSkillRange>("SkillRange");
    registerMember<&DynamicTuningData::mNeutralSkillRating>("NeutralSkillRating");
}

void DynamicTuningData::onSerializedMembersAssigned() {
    // With 7 distributions and an offset of 3 this is 7 - 1 - 3 = 3, so bands run from -3 to 3.
    // The cast comes first so that an empty list gives a negative number instead of wrapping
    // around.
    mMaxDistributionIndex = static_cast<int>(mDistributionList.size()) - 1 - mDistributionOffset;
    // Stricter than a test for an empty list: at least one band must lie above the neutral one.
    ENGINE_ASSERT(mMaxDistributionIndex > 0, "Distribution List Empty");
    ENGINE_ASSERT(mSkillRange > 0, "SkillRange must be above 0");
}

}  // namespace game
