/*
 * Loads the inversion flag for serialized conditionals and evaluates lists through isConditionMet,
 * so that an entry's own inversion counts before results are combined.
 */
#include "engine/utilities/conditionals/BaseSerializedConditional.h"

#include <algorithm>

namespace engine {

REGISTER_SERIALIZED_TYPE(BaseSerializedConditional);

void BaseSerializedConditional::registerSerializedMembers() {
    registerReadOnlyMember<&BaseSerializedConditional::readInverseResult>("InverseResult");
}

bool areAllConditionsMet(const Conditions& conditions) {
    return std::ranges::all_of(conditions, &BaseConditional::isConditionMet);
}

}  // namespace engine
