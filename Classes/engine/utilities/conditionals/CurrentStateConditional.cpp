/*
 * Compares a state name read from data with the state manager's current one and, if asked, the
 * previous one.
 */
#include "engine/utilities/conditionals/CurrentStateConditional.h"

#include "engine/globals/Globals.h"
#include "engine/globals/StateManager.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(CurrentStateConditional);

void CurrentStateConditional::registerSerializedMembers() {
    BaseSerializedConditional::registerSerializedMembers();
    registerReadOnlyMember<&CurrentStateConditional::mCurrentStateName>("CurrentStateName");
    registerReadOnlyMember<&CurrentStateConditional::mCheckPreviousState>("CheckPreviousState");
}

bool CurrentStateConditional::checkCondition() {
    const StateManager& states = globals().getStateManager();
    // With mCheckPreviousState off, the named state stops counting as soon as another is current;
    // with it on, it still counts one place down.
    return states.getCurrentStateName() == mCurrentStateName ||
           (mCheckPreviousState && states.getPreviousStateName() == mCurrentStateName);
}

}  // namespace engine
