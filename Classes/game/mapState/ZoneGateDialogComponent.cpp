/*
 * Offers the ways through a zone gate: enough stars, enough answers from friends, or payment. On
 * entering the scene it finds its gate through the scene parameters, works out which free ways are
 * met, and sets the buttons from those two flags. Taps are handled one step later, and the gate is
 * opened through its node. Progress merged while the dialog is open is checked before a payment
 * and cancels a spend that is still pending.
 */
#include "game/mapState/ZoneGateDialogComponent.h"

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/touch/Touchable.h"
#include "engine/components/ui/PlayerImageUIComponent.h"
#include "engine/components/utility/ValueRegistryComponent.h"
#include "engine/globals/Config.h"
#include "engine/globals/Globals.h"
#include "engine/globals/Navigation.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/serialization/SerializedValues.h"
#include "engine/utilities/SpriteUtilities.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/globals/RequestInboxManager.h"
#include "game/mapState/ZoneGateDialogButtonComponent.h"
#include "game/mapState/ZoneGateDialogParameters.h"
#include "game/mapState/ZoneGateNodeComponent.h"
#include "game/requests/ZoneGateRequestButtonComponent.h"

namespace game {
namespace {

using engine::globals;
using engine::LabelComponent;
using engine::SceneObject;
using engine::setTouchable;
namespace tracking = engine::tracking;

// These keys serve both to register and to unregister the values, and other components must use
// the same text to read them.
constexpr char RESPONSES_VALUE[] = "ZoneGateDialogComponent::getNumberOfZoneGateResponses";
constexpr char GATE_ID_VALUE[] = "ZoneGateDialogComponent::getZoneGateId";
constexpr char NO_REGISTRY[] = "The zone gate dialog must have a ValueRegistryComponent";
constexpr char UNLOCK_NOW_TEXT[] = "Unlock Now!";

std::string loginState() { return globals().getAuthManager().getFBAuthStatus(); }

// Changes touch and look together, so that a button doesn't look available while it ignores taps.
void setButtonAvailable(SceneObject* button, bool available) {
    setTouchable(button, available);
    button->sendMessage(available ? ZoneGateDialogButtonComponent::MESSAGE_ENABLE
                                  : ZoneGateDialogButtonComponent::MESSAGE_DISABLE);
}

}  // namespace

REGISTER_SERIALIZED_TYPE(ZoneGateDialogComponent);

void ZoneGateDialogComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&ZoneGateDialogComponent::mStarsUnlockButton>("StarsUnlockButton");
    registerMember<&ZoneGateDialogComponent::mStarsUnlockLabel>("StarsUnlockLabel");
    registerMember<&ZoneGateDialogComponent::mStarsCollectButton>("StarsCollectButton");
    registerMember<&ZoneGateDialogComponent::mPlayerProfilePictureSprites>("PlayerProfilePictureSprites");
    registerMember<&ZoneGateDialogComponent::mZoneGateRequestButton>("ZoneGateRequestButton");
    registerMember<&ZoneGateDialogComponent::mZoneGateRequestButtonLabel>("ZoneGateRequestButtonLabel");
    registerMember<&ZoneGateDialogComponent::mPayUnlockButton>("PayUnlockButton");
    registerMember<&ZoneGateDialogComponent::mPayUnlockButtonLabel>("PayUnlockButtonLabel");
    registerMember<&ZoneGateDialogComponent::mTokenCostConfig>("TokenCostConfig");
    registerMember<&ZoneGateDialogComponent::mFacebookConnectButton>("FacebookConnectButton");
    registerMember<&ZoneGateDialogComponent::mPlayerProfileCheckSprites>("PlayerProfileCheckSprites");
    registerMember<&ZoneGateDialogComponent::mStarsCheck>("StarsCheckSprite");
}

void ZoneGateDialogComponent::onInitialize() {
    using Self = ZoneGateDialogComponent;
    ENGINE_ASSERT(mStarsUnlockButton != nullptr, "StarsUnlockButton must not be null");
    ENGINE_ASSERT(mPayUnlockButton != nullptr, "PayUnlockButton must not be null");
    ENGINE_ASSERT(mFacebookConnectButton != nullptr, "FacebookConnectButton must not be null");
    ENGINE_ASSERT(mStarsCollectButton, "Stars collect button must not be null");
    ENGINE_ASSERT(mStarsCheck, "Stars check must not be null");

    engine::tapsOn(mStarsUnlockButton).connect<&Self::onStarsUnlockTapped>(this);
    engine::tapsOn(mPayUnlockButton).connect<&Self::onPayUnlockTapped>(this);
    engine::tapsOn(mFacebookConnectButton).connect<&Self::onFacebookConnectTapped>(this);
    // The stars buttons and the check are held through views, so that updateStarButtons can take
    // out those that don't apply.
    mHeldStarsUnlockButton = engine::DetachableView(mStarsUnlockButton);
    mHeldStarsCollectButton = engine::DetachableView(mStarsCollectButton);
    mHeldStarsCheck = engine::DetachableView(mStarsCheck);

    mPurchaseDelegate = VirtualCurrencySpendManager::SpentDelegate::create<&Self::onGatePurchased>(this);
    mPictureUrlDelegate = engine::FriendManager::PictureUrlDelegate::create<&Self::onPictureUrlFetched>(this);
}

void ZoneGateDialogComponent::onAddedToScene() {
    engine::SceneState& state = *getOwner()->getSceneState();
    // Fetched before anything else here, and required: the gate, its stars and its ID are all
    // reached through these parameters.
    mSceneParams = state.getSceneStateParameters<ZoneGateDialogParameters>();
    ENGINE_ASSERT(mSceneParams, "No Scene Params exist.");

    track(tracking::MASTERY_STARS, tracking::VIEW, loginState(), getZoneGate().getStarsEarned());
    loadFriendPictures();
    // Must precede updateButtonStatus, which reads the two flags but doesn't work them out.
    updateUnlockableStatus();
    updateButtonStatus();
    removeUnearnedChecks();
    state.setOverrideName(getZoneGateID());

    auto& values = requireRootComponent<engine::ValueRegistryComponent>(NO_REGISTRY);
    // Both lambdas capture this dialog, so they have to be unregistered when it leaves the scene.
    values.registerValue<int>(RESPONSES_VALUE, [this] { return getNumberOfZoneGateResponses(); });
    values.registerValue<std::string>(GATE_ID_VALUE, [this] { return getZoneGateID(); });
    // The login signal belongs to no particular dialog and can fire after this one has gone, hence
    // the matching disconnect in onRemovedFromScene.
    engine::AuthManager::getFacebookLoginSignal().connect<&ZoneGateDialogComponent::onFacebookLogin>(this);
    gameGlobals()
        .getLevelProgressionManager()
        .getProgressionMergedSignal()
        .connect<&ZoneGateDialogComponent::onProgressionMerged>(this);
}

void ZoneGateDialogComponent::onRemovedFromScene() {
    // loadFriendPictures makes a new one on the next entry, if there are picture sprites.
    mPictureDownloadedDelegate.reset();
    auto& values = requireRootComponent<engine::ValueRegistryComponent>(NO_REGISTRY);
    values.unregisterValue(RESPONSES_VALUE);
    values.unregisterValue(GATE_ID_VALUE);
    engine::AuthManager::getFacebookLoginSignal().disconnect<&ZoneGateDialogComponent::onFacebookLogin>(this);
    gameGlobals()
        .getLevelProgressionManager()
        .getProgressionMergedSignal()
        .disconnect<&ZoneGateDialogComponent::onProgressionMerged>(this);
}

ZoneGateNodeComponent& ZoneGateDialogComponent::getZoneGate() const {
    // The dialog's buttons enter the scene before it does, and may ask at once.
    const auto parameters =
        mSceneParams ? mSceneParams : getOwner()->getSceneState()->getSceneStateParameters<ZoneGateDialogParameters>();
    // The parameters, the node object and its component are checked in turn, so any gap among them
    // ends in the one assertion below.
    const SceneObject* const object = parameters ? parameters->getZoneGateNodeObject() : nullptr;
    auto* const zoneGateNode = object ? object->getComponent<ZoneGateNodeComponent>() : nullptr;
    ENGINE_ASSERT(zoneGateNode, "mSceneParams->getZoneGateNodeObject() should have ZoneGateNodeComponent.");
    return *zoneGateNode;
}

std::string ZoneGateDialogComponent::getZoneGateName() const { return getZoneGate().getZoneGateName(); }

std::string ZoneGateDialogComponent::getZoneGateID() const { return getZoneGate().getZoneGateID(); }

int ZoneGateDialogComponent::getNumberOfZoneGateResponses() const {
    return static_cast<int>(gameGlobals().getRequestInboxManager().getZoneGateResponses(getZoneGateID()).size());
}

int ZoneGateDialogComponent::getTokenCost() const {
    return engine::config<engine::SerializedInt>(mTokenCostConfig).getValue();
}

void ZoneGateDialogComponent::openZoneGate() {
    // The gate is opened first, because it is reached through the parameters of the scene state
    // that the next line closes.
    getZoneGate().setGateOpen(true, false);
    engine::closeStateOf(*getOwner());
}

// The two ways are judged apart, and both may be met at once. Reaching a threshold exactly is
// enough: 45 stars of 45 will do.
void ZoneGateDialogComponent::updateUnlockableStatus() {
    mIsUnlockableByStars = getZoneGate().getStarsEarned() >= getZoneGate().getStarsRequired();
    // The number of picture sprites is the number of answers needed: with three sprites, two
    // answers fall short and three suffice. With no sprites, zero answers already satisfy it.
    // std::ssize keeps the comparison signed.
    mIsUnlockableByFriends = getNumberOfZoneGateResponses() >= std::ssize(mPlayerProfilePictureSprites);
}

void ZoneGateDialogComponent::updateButtonStatus() {
    updateStarButtons();
    updateRequestButton();
    updatePayButton();
}

void ZoneGateDialogComponent::updateStarButtons() {
    ZoneGateNodeComponent& gate = getZoneGate();
    // Shows earned over required, such as "38/45". It is read from the gate each time, unlike the
    // flags.
    mStarsUnlockLabel->requireComponent<LabelComponent>("StarsUnlockLabel must have a LabelComponent")
        .setString(std::to_string(gate.getStarsEarned()) + "/" + std::to_string(gate.getStarsRequired()), false);

    // Exactly one of the two stars buttons applies: with enough stars the collect button goes,
    // otherwise the unlock button and the check do.
    if (mIsUnlockableByStars) {
        mHeldStarsCollectButton.detach();
    } else {
        mHeldStarsUnlockButton.detach();
        mHeldStarsCheck.detach();
        // Collecting more stars is pointless once friends have opened the way, so the button then
        // goes dead.
        setButtonAvailable(mStarsCollectButton, !mIsUnlockableByFriends);
    }
}

void ZoneGateDialogComponent::updateRequestButton() {
    // Friends come before stars here: if both ways are met, the button becomes an unlock button
    // and is not disabled. If neither is met, it stays as content has set it up.
    if (mIsUnlockableByFriends) {
        // Makes a tap unlock the gate. Without that component the button still gets its new look
        // and label.
        if (auto* const request = mZoneGateRequestButton->getComponent<ZoneGateRequestButtonComponent>()) {
            request->setShouldUnlockZoneGateOnTap(true);
        }
        mZoneGateRequestButton->sendMessage(ZoneGateDialogButtonComponent::MESSAGE_UNLOCK_ENABLE);
        mZoneGateRequestButtonLabel
            ->requireComponent<LabelComponent>("mZoneGateRequestButtonLabel should have a LabelComponent.")
            .setString(UNLOCK_NOW_TEXT, false);
    } else if (mIsUnlockableByStars) {
        setButtonAvailable(mZoneGateRequestButton, false);
    }
}

void ZoneGateDialogComponent::updatePayButton() {
    mPayUnlockButtonLabel->requireComponent<LabelComponent>("No LabelComponent setup for the Pay Unlock Button!")
        .setString(std::to_string(getTokenCost()), false);
    // Paying is shut off once a free way through exists. Otherwise the button is left alone; no
    // enable message is sent.
    if (mIsUnlockableByFriends || mIsUnlockableByStars) setButtonAvailable(mPayUnlockButton, false);
}

void ZoneGateDialogComponent::onStarsUnlockTapped() {
    ZoneGateNodeComponent& gate = getZoneGate();
    // Asks the gate itself rather than the flag, which dates from the moment the dialog entered
    // the scene.
    if (gate.getStarsEarned() < gate.getStarsRequired()) return;

    // Keeps a second tap from queuing another opening before the next step runs.
    setTouchable(mStarsUnlockButton, false);
    runAtNextStep([this] { openZoneGate(); });
    // Still runs before the queued opening, so the gate and the dialog are in place when the event
    // is logged.
    track(tracking::MASTERY_STAR_BUTTON, tracking::CLICK, loginState(), gate.getStarsEarned());
}

void ZoneGateDialogComponent::onPayUnlockTapped() {
    // Returns before the button is disabled, so the player can tap again once online.
    if (!globals().getDeviceInfoManager().isOnline()) return;
    setTouchable(mPayUnlockButton, false);
    runAtNextStep([this] { payForGate(); });
}

void ZoneGateDialogComponent::payForGate() {
    // The tap handler only blocked the button until this step. It is live again before the spend
    // starts, so the player can retry if no purchase comes of it.
    setTouchable(mPayUnlockButton, true);
    if (isGatePassed()) {
        // A merge has got the player through since the dialog opened: there is nothing left to sell.
        openZoneGate();
        return;
    }
    // The outcome arrives through the delegate: onGatePurchased opens the gate, not this method.
    gameGlobals().getVirtualCurrencySpendManager().trySpendCurrency(getTokenCost(), tracking::ZONE_UNLOCK,
                                                                    getZoneGateID(), mPurchaseDelegate, true, true);
}

bool ZoneGateDialogComponent::isGatePassed() const {
    // Either answer is enough, since the node can still be shut while the way beyond it is already
    // unlocked.
    return getZoneGate().isGateOpen() || getZoneGate().isWayAheadUnlocked();
}

void ZoneGateDialogComponent::onProgressionMerged() const {
    // The store may lie on top of us, and would pay the toll by itself after the next purchase.
    if (isGatePassed()) gameGlobals().getVirtualCurrencySpendManager().cancelPendingSpend();
}

void ZoneGateDialogComponent::onGatePurchased() {
    getZoneGate().setGateOpen(true, false);
    // Logs the price as the value, where the other events of this dialog log the stars earned.
    track(tracking::PAY_UNLOCK, tracking::CLICK, loginState(), getTokenCost());
}

void ZoneGateDialogComponent::onFacebookConnectTapped() const {
    // Only logs the tap. The login state is a fixed value here, and the result of a login comes in
    // through onFacebookLogin.
    track(tracking::MASTERY_STAR_BUTTON, tracking::CLICK, tracking::FB_UNAUTHED, getZoneGate().getStarsEarned());
}

void ZoneGateDialogComponent::onFacebookLogin(const std::string& result) {
    // Sets the buttons again from the flags found on entry; stars and answers are not compared
    // anew. Other results change nothing.
    if (result == engine::AuthManager::FACEBOOK_LOGIN_SUCCESS_MSG) updateButtonStatus();
}

void ZoneGateDialogComponent::loadFriendPictures() {
    if (mPlayerProfilePictureSprites.empty()) return;
    // Taken before any picture arrives, as the size to which each download is scaled. The check
    // above keeps front() off an empty list.
    mPictureSize = mPlayerProfilePictureSprites.front()->getSize();
    mNextPictureIndex = 0;
    // Made before the fetches, since onPictureUrlFetched passes it on with each picture.
    mPictureDownloadedDelegate =
        engine::SpriteComponent::TextureSetDelegate::create<&ZoneGateDialogComponent::onPictureDownloaded>(this);

    const auto answers = gameGlobals().getRequestInboxManager().getZoneGateResponses(getZoneGateID());
    // Stops at the shorter list: five answers and three sprites give three fetches, the sprites
    // being filled from the first.
    for (std::size_t i = 0; i < std::min(answers.size(), mPlayerProfilePictureSprites.size()); ++i) {
        globals().getFriendManager().fetchFacebookFriendProfilePictureURL(answers[i].senderId, mPictureUrlDelegate);
    }
}

void ZoneGateDialogComponent::onPictureUrlFetched(int code, const std::string& url, const std::string& fbid) {
    // Sprites are given out in the order the replies come in, which need not be that of the
    // requests. The index moves on before the result is checked, so a failed reply uses up its
    // sprite: if the second of three fails, sprites 0 and 2 get pictures and 1 keeps its look.
    // There must be no more replies than sprites, or at() throws.
    engine::SpriteComponent* const sprite = mPlayerProfilePictureSprites.at(mNextPictureIndex++);
    if (code != engine::RESULT_SUCCESS) return;
    sprite->setTextureFromURL(url, engine::PlayerImageUIComponent::getPictureFileName(fbid),
                              mPictureDownloadedDelegate);
}

void ZoneGateDialogComponent::onPictureDownloaded(int code, const std::string&, engine::SpriteComponent* sprite) {
    // A new texture may have any size, so it is fitted to the one noted before loading. After a
    // failure the sprite is left as it is.
    if (code == engine::RESULT_SUCCESS) engine::SpriteUtilities::scaleSpriteToSize(sprite->getSprite(), mPictureSize);
}

void ZoneGateDialogComponent::removeUnearnedChecks() {
    // Starts at the first check without an answer: with two answers and five checks, 2, 3 and 4
    // are removed. With as many answers as checks, or more, all of them stay. Empty slots in the
    // list are skipped.
    for (std::size_t i = getNumberOfZoneGateResponses(); i < mPlayerProfileCheckSprites.size(); ++i) {
        if (SceneObject* const check = mPlayerProfileCheckSprites[i]) check->removeFromParent();
    }
}

void ZoneGateDialogComponent::track(const char* element, const char* action, const std::string& loginState,
                                    int value) const {
    // Adds the gate's ID to each event and sends the number as text, so the caller gives only what
    // differs.
    globals().getTrackManager().logCount(tracking::FLOWS, tracking::ZONE_GATE, element, action, loginState,
                                         getZoneGateID(), std::to_string(value));
}

}  // namespace game
