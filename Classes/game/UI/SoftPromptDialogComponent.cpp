/*
 * Connects the two answers of the notification prompt to their effects and logs the view and each
 * answer. The tap handlers are connected while the dialog is in the scene. Accepting may grant an
 * incentive, records the acceptance and asks the system for push permission, while declining is
 * only logged. The incentive and the tracking tags come from the soft prompt manager, so the
 * dialog keeps no state about them.
 */
#include "game/UI/SoftPromptDialogComponent.h"

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/notificationManager/NotificationManager.h"
#include "engine/globals/paymentsManager/PaymentsManager.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/SoftPromptManager.h"

namespace game {
namespace {

using engine::globals;
namespace tracking = engine::tracking;

constexpr char GRANT_REASON[] = "SoftPromptIncentive";

// Reads the tags afresh on each call, so an event carries those the manager holds at that moment.
void track(const char* action) {
    const SoftPromptManager& prompts = gameGlobals().getSoftPromptManager();
    globals().getTrackManager().logCount(tracking::FLOWS, prompts.getKingdomTag(), tracking::NOTIF_SOFTPROMPT, action,
                                         prompts.getFamilyTag());
}

}  // namespace

REGISTER_SERIALIZED_TYPE(SoftPromptDialogComponent);

void SoftPromptDialogComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&SoftPromptDialogComponent::mOKButton>("OKButton");
    registerMember<&SoftPromptDialogComponent::mNotNowButton>("NotNowButton");
    registerMember<&SoftPromptDialogComponent::mTitle>("Title");
    registerMember<&SoftPromptDialogComponent::mDescription>("Description");
}

// The checks come first because the handlers, the setters and the removal code use these pointers
// without testing them.
void SoftPromptDialogComponent::onAddedToScene() {
    ENGINE_ASSERT(mTitle, "Title must not be null");
    ENGINE_ASSERT(mDescription, "Description must not be null");
    ENGINE_ASSERT(mOKButton, "OKButton must not be null");
    ENGINE_ASSERT(mNotNowButton, "NotNowButton must not be null");
    mOKButton->getTappedSignal().connect<&SoftPromptDialogComponent::onOKButtonTapped>(this);
    mNotNowButton->getTappedSignal().connect<&SoftPromptDialogComponent::onNotNowButtonTapped>(this);
    track(tracking::VIEW);
}

void SoftPromptDialogComponent::onRemovedFromScene() {
    mOKButton->getTappedSignal().disconnect<&SoftPromptDialogComponent::onOKButtonTapped>(this);
    mNotNowButton->getTappedSignal().disconnect<&SoftPromptDialogComponent::onNotNowButtonTapped>(this);
}

void SoftPromptDialogComponent::setTitle(const std::string& title) { mTitle->setString(title, true); }

void SoftPromptDialogComponent::setDescription(const std::string& description) {
    mDescription->setString(description, true);
}

void SoftPromptDialogComponent::onOKButtonTapped() {
    SoftPromptManager& prompts = gameGlobals().getSoftPromptManager();
    // With an amount of 5 and no earlier reward, 5 tokens are granted. An amount of zero, or an
    // incentive already rewarded, skips the payment but not the steps below, so permission is
    // requested either way.
    if (!prompts.hasIncentiveBeenRewarded() && prompts.getIncentiveTokenAmount() > 0) {
        globals().getPaymentsManager().grantTokenAmount(prompts.getIncentiveTokenAmount(), GRANT_REASON);
    }
    // Acceptance is recorded before the permission request, so it does not depend on what the
    // player answers there.
    prompts.setSoftPromptDialogAccepted(true);
    globals().getNotificationManager().requestPushPermissions();
    track("click_ok");
}

// Leaves the manager's accepted flag as it is.
void SoftPromptDialogComponent::onNotNowButtonTapped() { track("click_notnow"); }

}  // namespace game
