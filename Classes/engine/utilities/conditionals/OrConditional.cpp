/*
 * Loads a list of conditions and asks them in order, stopping at the first that is met; each
 * entry's own inversion is applied first.
 */
#include "engine/utilities/conditionals/OrConditional.h"

#include <algorithm>

namespace engine {

REGISTER_SERIALIZED_TYPE(OrConditional);

void OrConditional::registerSerializedMembers() {
    BaseSerializedConditional::registerSerializedMembers();
    registerReadOnlyMember<&OrConditional::mConditions>("Conditions");
}

bool OrConditional::checkCondition() { return std::ranges::any_of(mConditions, &BaseConditional::isConditionMet); }

}  // namespace engine
