/*
 * Compares the player's variant number for an experiment named in data with the variant wanted
 * there.
 */
#include "engine/utilities/conditionals/ExperimentConditional.h"

#include "engine/globals/ExperimentManager.h"
#include "engine/globals/Globals.h"

namespace game {

REGISTER_SERIALIZED_TYPE(ExperimentConditional);

void ExperimentConditional::registerSerializedMembers() {
    BaseSerializedConditional::registerSerializedMembers();
    registerReadOnlyMember<&ExperimentConditional::mExperimentName>("ExperimentName");
    registerReadOnlyMember<&ExperimentConditional::mVariant>("Variant");
}

bool ExperimentConditional::checkCondition() {
    // The match is exact: a wanted variant of 1 is not met by 2. Unless data sets it, mVariant is
    // 0.
    return engine::globals().getExperiment().getVariantNumber(mExperimentName) == mVariant;
}

}  // namespace game
