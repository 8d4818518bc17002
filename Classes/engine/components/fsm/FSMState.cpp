/*
 * Gives states access to their machine and handles the end of a countdown.
 */
#include "engine/components/fsm/FSMState.h"

#include "engine/utilities/Logger.h"

namespace engine {

FSMComponent* BaseFSMState::getFSM() const {
    ENGINE_ASSERT(mFSM, "FSMState::onEnter has not been called yet!");
    return mFSM;
}

void RepeatableFSMState::setStateCount(int count) {
    mStateCount = count;
    if (count > 0) return;
    // Reloading comes before moving on: with a repeat count of 3, a count of 0 becomes 3.
    if (mStateRepeatCount != NO_COUNT && mCanRepeat) mStateCount = mStateRepeatCount;
    moveToNextState();
}

}  // namespace engine
