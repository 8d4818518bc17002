#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/componentsCore/SceneComponent.h"
#include "engine/globals/InitializerGraph.h"
#include "engine/messages/SignalDispatcher.h"

namespace engine {

class SceneState;

/// Starts the managers phase by phase, a few in each frame, then replaces the state stack with "NextState".
class InitializationManagerComponent : public SceneComponent {
public:
    /// Null unless the current state is the one that starts the game.
    static InitializationManagerComponent* findInCurrentState();

    InitializerGraph& getInitializerGraphForPhase(int phase);

    /// The last chance for other registries to register their managers' phases.
    const SignalDispatcher<>& getPreInitializationSequenceSignal() const { return mPreInitializationSequenceSignal; }
    /// Every manager has started; listeners may still choose another next state.
    const SignalDispatcher<>& getPostInitializationSequenceSignal() const { return mPostInitializationSequenceSignal; }
    const SignalDispatcher<>& getNextStatePushedSignal() const { return mNextStatePushedSignal; }

    const std::string& getNextStateName() const { return mNextStateName; }
    void setNextStateName(const std::string& name) { mNextStateName = name; }

protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;

private:
    using PhaseGraphs = std::map<int, InitializerGraph>;

    void update(float deltaSeconds);
    void enterPhase(PhaseGraphs::iterator phase);
    void advanceCurrentPhase();
    void startPendingManagers();
    void finishInitialization();
    void goToNextState();

    std::string mNextStateName;
    SignalDispatcher<> mPreInitializationSequenceSignal;
    SignalDispatcher<> mPostInitializationSequenceSignal;
    SignalDispatcher<> mNextStatePushedSignal;
    PhaseGraphs mGraphs;
    PhaseGraphs::iterator mCurrentPhase = mGraphs.end();
    std::deque<BaseGlobal*> mPending;
    std::vector<BaseGlobal*> mStarted;
    std::shared_ptr<SceneState> mNextState;
};

}  // namespace engine
