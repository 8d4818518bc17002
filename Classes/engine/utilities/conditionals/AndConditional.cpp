/*
 * Loads a list of conditions from data and evaluates it through areAllConditionsMet, after which
 * its own inversion may still apply.
 */
#include "engine/utilities/conditionals/AndConditional.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(AndConditional);

void AndConditional::registerSerializedMembers() {
    BaseSerializedConditional::registerSerializedMembers();
    registerReadOnlyMember<&AndConditional::mConditions>("Conditions");
}

bool AndConditional::checkCondition() { return areAllConditionsMet(mConditions); }

}  // namespace engine
