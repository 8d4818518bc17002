#include "engine/components/ads/AdColonyButtonComponent.h"

#include "engine/components/touch/TouchComponent.h"
#include "engine/globals/ApplicationManager.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/adManager/AdManager.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/Logger.h"
#include "engine/utilities/UIUtilities.h"

namespace engine {
namespace {

constexpr char FINISHED_DIALOG[] = "states/UI/payments/W2EFinishedDialog";
/// Longer than the videos that the network plays, which end with an answer.
constexpr float LONGEST_VIDEO_SECONDS = 60.0f;

}  // namespace

REGISTER_SERIALIZED_TYPE(AdColonyButtonComponent);

void AdColonyButtonComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&AdColonyButtonComponent::mAdColonyZoneIDIndex>("AdColonyZoneIDIndex");
}

void AdColonyButtonComponent::onInitialize() {
    const std::vector<std::string> zoneIds = AdManager::getAdColonyZoneIds();
    if (mAdColonyZoneIDIndex >= 0 && mAdColonyZoneIDIndex < std::ssize(zoneIds)) {
        mZoneId = zoneIds[mAdColonyZoneIDIndex];
    } else {
        LOG(Warning) << "AdColonyZone index too big: " << mAdColonyZoneIDIndex;
    }
}

void AdColonyButtonComponent::onAddedToScene() {
    const AdManager& ads = globals().getAdManager();
    ads.getAdColonyAdAvailabilityChangedSignal().connect<&AdColonyButtonComponent::onAvailabilityChanged>(this);
    ads.getAdColonyAdAttemptFinishedSignal().connect<&AdColonyButtonComponent::onAttemptFinished>(this);
    getTouch().getTappedSignal().connect<&AdColonyButtonComponent::onTapped>(this);
    // A video that plays on a phone covers the game, which comes back to the front when the video ends.
    globals()
        .getApplicationManager()
        .getApplicationBecomeActiveSignal()
        .connect<&AdColonyButtonComponent::stopWaitingForTheVideo>(this);
    if (SceneState* const state = getOwner()->getSceneState())
        state->getOnExitSignal().connect<&AdColonyButtonComponent::stopWaitingForTheVideo>(this);
    onAvailabilityChanged(ads.isAdColonyAdAvailable(mZoneId), mZoneId);
}

void AdColonyButtonComponent::onRemovedFromScene() {
    const AdManager& ads = globals().getAdManager();
    ads.getAdColonyAdAvailabilityChangedSignal().disconnect<&AdColonyButtonComponent::onAvailabilityChanged>(this);
    ads.getAdColonyAdAttemptFinishedSignal().disconnect<&AdColonyButtonComponent::onAttemptFinished>(this);
    getTouch().getTappedSignal().disconnect<&AdColonyButtonComponent::onTapped>(this);
    globals()
        .getApplicationManager()
        .getApplicationBecomeActiveSignal()
        .disconnect<&AdColonyButtonComponent::stopWaitingForTheVideo>(this);
    if (SceneState* const state = getOwner()->getSceneState())
        state->getOnExitSignal().disconnect<&AdColonyButtonComponent::stopWaitingForTheVideo>(this);
    stopWaitingForTheVideo();
}

// Each video that is asked for plays and pays, and a real one plays for many steps: so no other is asked for until the
// network has answered, whether it showed the video or not.
void AdColonyButtonComponent::onTapped() {
    if (std::exchange(mIsVideoAsked, true)) return;
    // The answer may come on another thread, so a later ask, not the answer, makes this wait moot.
    runAfterDelay(LONGEST_VIDEO_SECONDS, [this, ask = ++mAsks] {
        if (ask == mAsks) stopWaitingForTheVideo();
    });
    globals().getAdManager().showAdColonyAd(mZoneId);
}

void AdColonyButtonComponent::stopWaitingForTheVideo() { mIsVideoAsked = false; }

void AdColonyButtonComponent::onAvailabilityChanged(bool isAvailable, const std::string& zoneId) {
    if (zoneId == mZoneId) getTouch().setEnabled(isAvailable);
}

void AdColonyButtonComponent::onAttemptFinished(bool wasShown, const std::string& zoneId) {
    if (zoneId != mZoneId) return;
    stopWaitingForTheVideo();
    if (!wasShown) return;
    UIUtilities::runOnUiThread(
        [] { globals().getStateManager().pushState(globals().getSceneFactory().createSceneState(FINISHED_DIALOG)); });
}

TouchComponent& AdColonyButtonComponent::getTouch() const {
    return getOwner()->requireComponent<TouchComponent>("Owner must have a TouchComponent");
}

}  // namespace engine
