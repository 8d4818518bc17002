#include "engine/components/ads/AdColonyButtonComponent.h"

#include "engine/components/touch/TouchComponent.h"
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
    onAvailabilityChanged(ads.isAdColonyAdAvailable(mZoneId), mZoneId);
}

void AdColonyButtonComponent::onRemovedFromScene() {
    const AdManager& ads = globals().getAdManager();
    ads.getAdColonyAdAvailabilityChangedSignal().disconnect<&AdColonyButtonComponent::onAvailabilityChanged>(this);
    ads.getAdColonyAdAttemptFinishedSignal().disconnect<&AdColonyButtonComponent::onAttemptFinished>(this);
    getTouch().getTappedSignal().disconnect<&AdColonyButtonComponent::onTapped>(this);
}

// Both taps of a double tap may land in one busy step, and each video that is asked for plays and pays; the one asked
// for first has that step to begin.
void AdColonyButtonComponent::onTapped() {
    if (mIsVideoAsked) return;
    mIsVideoAsked = true;
    runAtNextStep([this] { mIsVideoAsked = false; });
    globals().getAdManager().showAdColonyAd(mZoneId);
}

void AdColonyButtonComponent::onAvailabilityChanged(bool isAvailable, const std::string& zoneId) {
    if (zoneId == mZoneId) getTouch().setEnabled(isAvailable);
}

void AdColonyButtonComponent::onAttemptFinished(bool wasShown, const std::string& zoneId) {
    if (!wasShown || zoneId != mZoneId) return;
    UIUtilities::runOnUiThread(
        [] { globals().getStateManager().pushState(globals().getSceneFactory().createSceneState(FINISHED_DIALOG)); });
}

TouchComponent& AdColonyButtonComponent::getTouch() const {
    return getOwner()->requireComponent<TouchComponent>("Owner must have a TouchComponent");
}

}  // namespace engine
