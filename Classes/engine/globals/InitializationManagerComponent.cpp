/*
 * Drives the start-up of the managers from the update signal of its owner, so that the work is
 * spread over frames. `onAddedToScene` sets up the registry and enters the first phase; after that
 * `update` empties `mPending` into `mStarted`, waits for the started managers to complete, and
 * moves on to the next phase in ascending order of number. When the phases are done and no texture
 * is loading, `finishInitialization` builds the next state, and a short delay later
 * `goToNextState` swaps it in.
 */
#include "engine/globals/InitializationManagerComponent.h"

#include <cstdlib>

#include "engine/globals/CacheManager/CacheManager.h"
#include "engine/globals/CacheManager/Caches/TextureCache.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/bridge/android/Storage.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/TimeUtilities.h"

namespace engine {
namespace {

/// No further manager starts in a frame that has used more than this, so that the loading screen keeps moving.
constexpr std::int64_t FRAME_BUDGET_MS = 4;
constexpr float NEXT_STATE_DELAY_SECONDS = 0.1f;

/// A start-up that seems to take less or more than this was mismeasured.
constexpr std::int64_t MIN_PLAUSIBLE_LOAD_MS = 25;
// In milliseconds, so the upper limit is 1,000 seconds, or nearly 17 minutes.
constexpr std::int64_t MAX_PLAUSIBLE_LOAD_MS = 1'000'000;
constexpr int LOAD_TIME_PRIORITY = 100;

// A steady clock does not jump when the wall clock is set, so differences between its readings are
// real durations.
std::int64_t nowMs() { return TimeUtilities::getCurrentSteadyTimeInMilliseconds(); }

// Measures just the call itself. A manager that goes on working in the background completes the
// phase later, and that time is not counted here.
void startManager(BaseGlobal& manager, int phase) {
    const std::int64_t start = nowMs();
    manager.initializePhase(phase);
    const std::int64_t duration = nowMs() - start;

    const std::string name = runTimeTypeName(typeid(manager));
    globals().getTrackManager().logCount(tracking::PERFORMANCE, "initializationPhase", name, "", "", "",
                                         std::to_string(duration));
    LOG(Notable) << "Time Spent Initing " << name << ": " << duration << " for phase " << phase;
}

void reportLoadTime() {
    const std::int64_t start = globals().getStorage().getLongLong("sessionStartTimeStamp", false);
    const std::int64_t now = nowMs();
    const std::int64_t duration = now - start;
    // The check chooses the log text and nothing else: the count below is sent with the duration
    // in either case. A start later than now gives a negative duration, which falls under the
    // minimum.
    if (duration >= MIN_PLAUSIBLE_LOAD_MS && duration <= MAX_PLAUSIBLE_LOAD_MS) {
        LOG(Notable) << "Loading duration=" << duration;
    } else {
        LOG(Notable) << "Bad load_screen detected. sessionStartTimeStamp=" << start << " currentTimeStamp=" << now
                     << " duration=" << duration;
    }
    globals().getTrackManager().logCount(
        tracking::PERFORMANCE, tracking::LOAD_TIME, tracking::LOAD_SCREEN, tracking::TOTAL_TIME, "",
        globals().getDeviceInfoManager().appVersionWithBuildNumber(), std::to_string(duration), "", LOAD_TIME_PRIORITY);
}

}  // namespace

REGISTER_SERIALIZED_TYPE(InitializationManagerComponent);

InitializationManagerComponent* InitializationManagerComponent::findInCurrentState() {
    const auto state = globals().getStateManager().getCurrentSceneState();
    return state ? state->getRoot()->getComponent<InitializationManagerComponent>() : nullptr;
}

void InitializationManagerComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&InitializationManagerComponent::mNextStateName>("NextState");
}

InitializerGraph& InitializationManagerComponent::getInitializerGraphForPhase(int phase) {
    // Creates the graph on first request. Inserting into a map leaves its iterators valid, so
    // `mCurrentPhase` survives a late request, but a manager added to a phase already entered is
    // missing from `mPending`.
    InitializerGraph& graph = mGraphs[phase];
    graph.setInitializationPhase(phase);
    return graph;
}

void InitializationManagerComponent::onAddedToScene() {
    srand48(TimeUtilities::getCurrentTime());
    globals().initialize(this);
    mPreInitializationSequenceSignal();
    // Must come after the registration above: on an empty map `begin()` equals `end()`, and
    // start-up would count as done.
    enterPhase(mGraphs.begin());
    getOwner()->getUpdateSignal().connect<&InitializationManagerComponent::update>(this);
}

void InitializationManagerComponent::update(float) {
    if (mCurrentPhase != mGraphs.end()) {
        advanceCurrentPhase();
    } else if (globals().getCacheManager().getCache<TextureCache>().getNumberOfLoadingImages() == 0) {
        finishInitialization();
    }
}

void InitializationManagerComponent::enterPhase(PhaseGraphs::iterator phase) {
    mCurrentPhase = phase;
    if (phase == mGraphs.end()) return;
    const std::vector<BaseGlobal*> order = phase->second.topologicalSort();
    mPending.assign(order.begin(), order.end());
}

void InitializationManagerComponent::advanceCurrentPhase() {
    if (mPending.empty()) {
        // Completion is looked at only in frames that begin with nothing pending, so a phase with
        // managers lasts at least two frames. A phase without any is left at once.
        std::erase_if(mStarted,
                      [this](BaseGlobal* manager) { return manager->isInitializedForPhase(mCurrentPhase->first); });
    } else {
        startPendingManagers();
    }
    if (mPending.empty() && mStarted.empty()) enterPhase(std::next(mCurrentPhase));
}

void InitializationManagerComponent::startPendingManagers() {
    const auto& [phase, graph] = *mCurrentPhase;
    const std::int64_t frameStart = nowMs();
    // The front of the queue holds back those behind it, even if they could start. It is tried
    // again in the next frame.
    while (!mPending.empty() && graph.canInitialize(mPending.front())) {
        startManager(*mPending.front(), phase);
        mStarted.push_back(mPending.front());
        mPending.pop_front();
        // Checked after a start, so a ready manager gets its turn however slow it is. With starts
        // of 3 ms each, the second brings the frame to 6 ms and ends it.
        if (nowMs() - frameStart > FRAME_BUDGET_MS) break;
    }
}

void InitializationManagerComponent::finishInitialization() {
    globals().getTrackManager().flushStats();
    mPostInitializationSequenceSignal();
    // Without this, `update` would come back here in the frames before the delay runs out and
    // build further states.
    getOwner()->getUpdateSignal().disconnect<&InitializationManagerComponent::update>(this);
    // The name is read after the signal above, so that a listener's choice counts.
    mNextState = globals().getSceneFactory().createSceneState(mNextStateName);
    runAfterDelay(NEXT_STATE_DELAY_SECONDS, [this] { goToNextState(); });
}

// Our own state goes here, but a popped root, and so this component, lasts to the end of the frame.
void InitializationManagerComponent::goToNextState() {
    StateManager& states = globals().getStateManager();
    states.popAllStates();
    states.pushState(mNextState);
    // Reported after the push, so that the delay and the push are part of the load time.
    reportLoadTime();
    mNextStatePushedSignal();
}

}  // namespace engine
