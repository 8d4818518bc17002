/*
 * Runs a loading screen between two scenes as a chain of steps: play the way in, wait for pending
 * images, rebuild the state stack, play the way out, uncover the next scene. Both trigger lists
 * end in onTriggersFinished, which reads mPhase to pick the next step. Input is locked from the
 * first step until the last, and the next scene waits paused beneath this one.
 */
#include "engine/components/transitions/LoadingTransitionComponent.h"

#include "engine/components/transitions/LoadImagesAsyncComponent.h"
#include "engine/components/transitions/LoadingTransitionStateParameters.h"
#include "engine/globals/CacheManager/Cache.h"
#include "engine/globals/CacheManager/Caches/TextureCache.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/TimeUtilities.h"
#include "stage/graphics/Texture.h"

namespace engine {

namespace {

/// Lets the long frame that built the next scene pass, so that it does not eat into the way out.
constexpr float TRANSITION_OUT_DELAY = 0.01f;
constexpr int LOAD_TIME_PRIORITY = 100;

TextureCache& textures() { return cache<TextureCache>(); }

void sweepCachesKeeping(const std::vector<std::string>& imagePaths) {
    // These references keep the named textures in use, so the sweep below passes them over. They
    // must live until it returns.
    std::vector<stage::Ref<stage::Texture>> kept;
    for (const std::string& imagePath : imagePaths) {
        ENGINE_ASSERT(textures().contains(imagePath),
                      "Cannot retain " + imagePath + ", texture either doesn't exist or isn't cached");
        kept.emplace_back(textures().get(imagePath));
    }
    globals().getCacheManager().clearAllUnusedItems();
}

}  // namespace

REGISTER_SERIALIZED_TYPE(LoadingTransitionComponent);

LoadingTransitionComponent::~LoadingTransitionComponent() {
    // Still set only when the transition is cut short after loadNextScene paused the next scene,
    // which would otherwise stay paused. goToNextScene empties the pointer.
    if (mNextState) mNextState->getRoot()->resume();
}

void LoadingTransitionComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&LoadingTransitionComponent::mTransitionInTriggers>("TransitionInTriggers");
    registerReadOnlyMember<&LoadingTransitionComponent::mTransitionOutTriggers>("TransitionOutTriggers");
}

void LoadingTransitionComponent::onAddedToScene() {
    // loadNextScene takes this state off the stack and pushes it again, which may bring the owner
    // into the scene a second time. The phase is no longer Idle then, so the start time,
    // parameters and lock are kept.
    if (mPhase != Phase::Idle) return;

    mStartTime = TimeUtilities::getCurrentTimeInMilliseconds();
    mStartStateName = globals().getStateManager().getCurrentStateName();
    mOwnState = globals().getStateManager().getCurrentSceneState();
    mSceneParameters = getOwner()->getSceneState()->getSceneStateParameters<LoadingTransitionStateParameters>();
    ENGINE_ASSERT(mSceneParameters, "No Scene Params exist.");

    mPhase = Phase::TransitionIn;
    mInputLock.emplace();
    runAtNextStep([this] { playTransitionInTriggers(); });
}

// Both lists play even while the component is disabled, which would otherwise leave the input off for good.
void LoadingTransitionComponent::playTransitionInTriggers() { triggerEvenIfDisabled(mTransitionInTriggers); }

void LoadingTransitionComponent::PlayTransitionOutTriggers() { triggerEvenIfDisabled(mTransitionOutTriggers); }

void LoadingTransitionComponent::onTriggersFinished(int) {
    if (mPhase == Phase::TransitionIn) {
        waitForImages();
    } else if (mPhase == Phase::TransitionOut) {
        runAtNextStep([this] { goToNextScene(); });
    }
}

void LoadingTransitionComponent::waitForImages() {
    mPhase = Phase::Loading;
    // With nothing loading, no signal would come to carry the transition on, so this case goes
    // ahead by itself.
    if (textures().getNumberOfLoadingImages() == 0) {
        runAtNextStep([this] { loadNextScene(); });
    } else {
        textures().getFinishedLoadingImageSignal().connect<&LoadingTransitionComponent::onFinishedLoadingImageAsync>(
            this);
    }
}

void LoadingTransitionComponent::onFinishedLoadingImageAsync(unsigned remaining, const std::string&) {
    // Of calls with 2, 1 and 0 remaining, only the last goes on. It disconnects first, so that
    // images loaded later cannot start loadNextScene again.
    if (remaining != 0) return;
    textures().getFinishedLoadingImageSignal().disconnect<&LoadingTransitionComponent::onFinishedLoadingImageAsync>(
        this);
    runAtNextStep([this] { loadNextScene(); });
}

void LoadingTransitionComponent::loadNextScene() {
    StateManager& states = globals().getStateManager();
    // mOwnState is a weak pointer, and the next two calls empty the stack. This strong reference
    // keeps the state alive until it is pushed back.
    const auto ownState = mOwnState.lock();
    states.removeState(ownState);
    states.popAllStates();

    mNextState = globals().getSceneFactory().createSceneState(mSceneParameters->getSceneToLoadName());
    mNextState->setSceneStateParameters(mSceneParameters->getSceneToLoadParameters());
    // The next state goes in first and this one after it, so the loading screen stays on top while
    // the next scene waits, paused, for goToNextScene.
    states.pushState(mNextState);
    mNextState->getRoot()->pause();
    states.pushState(ownState);

    mPhase = Phase::TransitionOut;
    runAfterDelay(TRANSITION_OUT_DELAY, [this] { PlayTransitionOutTriggers(); });
}

void LoadingTransitionComponent::goToNextScene() {
    mInputLock.reset();
    const auto* const preloader = getRootComponent<LoadImagesAsyncComponent>();
    const auto imagePaths = preloader ? preloader->getImagePaths() : std::vector<std::string>();

    globals().getStateManager().removeState(mOwnState.lock());
    const auto nextState = std::exchange(mNextState, nullptr);
    nextState->getRoot()->resume();

    // The sweep waits until this state is off the stack, so that it can also clear what only the
    // loading screen used.
    sweepCachesKeeping(imagePaths);
    logDuration(nextState->getName());
}

void LoadingTransitionComponent::logDuration(const std::string& nextStateName) const {
    // Covers both trigger lists, the wait for images and the sweep: a start at 1000 and an end at
    // 3500 are logged as "2500".
    const std::int64_t elapsed = TimeUtilities::getCurrentTimeInMilliseconds() - mStartTime;
    globals().getTrackManager().logCount(
        tracking::PERFORMANCE, tracking::LOAD_TIME, tracking::LOAD_TRANSITION, mStartStateName, nextStateName,
        globals().getDeviceInfoManager().appVersionWithBuildNumber(), std::to_string(elapsed), "", LOAD_TIME_PRIORITY);
}

}  // namespace engine
