#pragma once

#include "engine/components/transitions/PushStateComponent.h"
#include "stage/input/Listeners.h"

namespace engine {

/// Pushes when its owner is tapped, or the owner's key is released. It does not answer "PushState".
class PushStateButtonComponent : public PushStateComponent {
public:
    virtual void onTapped(stage::Touch*) { beginPushingState(); }
    virtual void onTapped(stage::KeyCode) { beginPushingState(); }

protected:
    // Passes over PushStateComponent's own, which would answer "PushState".
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    void onInitialize() override { BaseNavigationComponent::onInitialize(); }
    void onEnabled() override;
    void onDisabled() override;
};

}  // namespace engine
