#pragma once

#include "engine/messages/SignalDispatcher.h"
#include "engine/utilities/Liveness.h"

namespace engine {

/// A yes-or-no question about the game, which may be inverted.
class BaseConditional : public virtual Liveness {
public:
    virtual ~BaseConditional() = default;

    /// Asks afresh each time.
    bool isConditionMet() {
        mLastResult = checkCondition();
        return mLastResult != mInverseResult;
    }

    bool shouldInverseResult() const { return mInverseResult; }
    void setShouldInverseResult(bool inverse) { mInverseResult = inverse; }

    /// A condition that waits for an event calls this when it happens; listeners then ask `isConditionMet`.
    void conditionMet() { mConditionMetSignal(); }
    const SignalDispatcher<>& getConditionMetSignal() const { return mConditionMetSignal; }

protected:
    /// The answer before inversion.
    virtual bool checkCondition() { return mLastResult; }

private:
    bool mInverseResult = false;
    bool mLastResult = false;
    SignalDispatcher<> mConditionMetSignal;
};

}  // namespace engine
