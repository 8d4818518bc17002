#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/globals/BaseGlobal.h"
#include "engine/messages/SignalDispatcher.h"
#include "stage/core/RefCounted.h"

namespace stage {
class Node;
}

namespace engine {

class IState;
class SceneState;

/// The stack of screens. The top one is current; those below it stay alive and visible.
class StateManager : public BaseGlobal {
public:
    StateManager();
    ~StateManager() override;

    void setupInitializationPhases(InitializationManagerComponent* component) override;

    void pushState(std::shared_ptr<IState> state);
    /// Returns the removed state; empty when there was none.
    std::shared_ptr<IState> popState();
    /// Removes a state from anywhere in the stack. Does nothing when it is not there.
    void removeState(std::shared_ptr<IState> state);
    /// From the top down; each uncovered state is entered before it goes.
    void popAllStates();

    /// Takes away a screen that has done its part, uncovering the one below. Nothing when it has gone already, and
    /// never the last state, since the window would then show nothing and take no input. To change screens, pop and
    /// push instead.
    void closeState(const std::shared_ptr<IState>& state);
    /// The stack's own pointer to that state, or empty when it is not on the stack.
    std::shared_ptr<IState> findState(const IState* state) const;

    std::shared_ptr<IState> getCurrentState() const;
    /// The top state, when that is a scene state.
    std::shared_ptr<SceneState> getCurrentSceneState() const;
    /// The state that is hearing of its removal right now.
    std::shared_ptr<IState> getPoppingState() const { return mPoppingState; }
    std::size_t getNumberOfStates() const { return mStates.size(); }

    /// The name queries may be called on any thread. They give an empty text when the stack is too short.
    std::string getCurrentStateName() const;
    std::string getRootStateName() const;
    std::string getPreviousStateName() const;
    /// The names from the bottom up, joined by ".".
    std::string getStateList() const;
    std::string getStateListExcludeCurrent() const;

    /// For a state whose name has changed.
    void refreshStateNames();

    /// The scene in which the states show themselves.
    stage::Node* getSharedScene() const { return mSharedScene; }

    /// Fires for each scene state once it has been pushed and entered, so that what lies under it can have its say.
    const SignalDispatcher<SceneState*>& getScenePushedSignal() const { return mScenePushedSignal; }

private:
    void initialize();
    std::vector<std::string> copyStateNames() const;

    stage::Ref<stage::Node> mSharedScene;
    std::vector<std::shared_ptr<IState>> mStates;  ///< Bottom first.
    std::shared_ptr<IState> mPoppingState;
    mutable std::mutex mNamesMutex;
    std::vector<std::string> mNames;
    bool mHasRegisteredValues = false;
    SignalDispatcher<SceneState*> mScenePushedSignal;
};

}  // namespace engine
