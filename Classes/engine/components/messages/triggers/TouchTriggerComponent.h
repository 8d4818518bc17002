#pragma once

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace engine {

class TouchComponent;

/// Plays a list when a touch component is pressed, let go or tapped: a button's feedback.
class TouchTriggerComponent : public BaseTriggerComponent {
public:
    void connectToTouchComponent();
    void disconnectFromTouchComponent();

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    void onTapped() { trigger(mTappedTriggers); }
    void onTapCancelled() { trigger(mTapCancelledTriggers); }
    void onTouchBeganInside() { trigger(mTouchBeganInsideTriggers); }
    void onTouchEndedInside() { trigger(mTouchEndedInsideTriggers); }
    void onConnectTargetRemoved() { mTouchComponent = nullptr; }

    MessageTriggers mTappedTriggers;
    MessageTriggers mTapCancelledTriggers;
    MessageTriggers mTouchBeganInsideTriggers;
    MessageTriggers mTouchEndedInsideTriggers;
    WeakPtr<TouchComponent> mTouchComponent;  ///< The owner's when unset.
};

}  // namespace engine
