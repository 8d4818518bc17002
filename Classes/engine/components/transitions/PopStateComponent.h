#pragma once

#include <memory>

#include "engine/components/transitions/BaseNavigationComponent.h"

namespace engine {

class IState;

/// Removes the state that was on top when it was asked to.
class PopStateComponent : public BaseNavigationComponent {
public:
    static constexpr char MESSAGE_POP_STATE[] = "PopState";

    /// These two play the triggers; the state goes at a later step.
    void beginPoppingState();
    void invoke() { beginPoppingState(); }

    /// The removal itself.
    void popState();

protected:
    void onInitialize() override;
    void onRemovedFromScene() override;
    void onTriggersFinished(int listId) override;

private:
    void changeStack() override { popState(); }

    std::weak_ptr<IState> mStateToRemove;  ///< Usually the state that owns this component.
};

}  // namespace engine
