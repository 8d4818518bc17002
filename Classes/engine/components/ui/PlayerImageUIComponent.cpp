/*
 * Loads a profile picture in stages and puts it in the owner's sprite. loadFBImage shows the
 * avatar and then starts at once or waits for a slot; the friend manager answers with a URL, the
 * sprite fetches it, and setPlayerImage finishes the load. The slot count and the signal that
 * wakes waiting instances are shared by all instances, so every way out of a download must pass
 * through stopLoadingImage, which gives the slot back.
 */
#include "engine/components/ui/PlayerImageUIComponent.h"

#include "engine/components/touch/TouchComponent.h"
#include "engine/globals/CacheManager/Cache.h"
#include "engine/globals/CacheManager/Caches/TextureCache.h"
#include "engine/globals/Globals.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/utilities/FileUtilities.h"
#include "engine/utilities/SpriteUtilities.h"
#include "engine/utilities/StringUtilities.h"
#include "stage/scene/ClippingNode.h"

namespace engine {
namespace {

constexpr float STENCIL_ALPHA_THRESHOLD = 0.1f;

}  // namespace

REGISTER_SERIALIZED_TYPE(PlayerImageUIComponent);

// A component destroyed in mid-download would otherwise keep its slot for good and leave fewer for
// all the others.
PlayerImageUIComponent::~PlayerImageUIComponent() { stopLoadingImage(); }

void PlayerImageUIComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&PlayerImageUIComponent::mWidth>("Width");
    registerMember<&PlayerImageUIComponent::mHeight>("Height");
    registerMember<&PlayerImageUIComponent::mClipToSprite>("ClipToSprite");
    registerMember<&PlayerImageUIComponent::mAssociatedContainers>("AssociatedImageContainers");
    registerMember<&PlayerImageUIComponent::mAnimationNames>("AnimationNames");
    registerMember<&PlayerImageUIComponent::mShouldShowGenericPlayerImage>("ShouldShowGenericPlayerImage");
    registerMember<&PlayerImageUIComponent::mShouldShowCurrentPlayerImage>("ShouldShowCurrentPlayerImage");
}

void PlayerImageUIComponent::onInitialize() {
    registerMessage<&PlayerImageUIComponent::loadFBImage>(MESSAGE_LOAD_PLAYER_IMAGE);
    registerMessage<&PlayerImageUIComponent::stopLoadingImage>(MESSAGE_STOP_LOADING_PLAYER_IMAGE);
    registerMessage<&PlayerImageUIComponent::setToGenericPlayerImage>(MESSAGE_SET_GENERIC_PLAYER_IMAGE);

    if (auto* const touch = getOwner()->getComponent<TouchComponent>()) {
        // Taps stay off until a load has finished; setPlayerImage turns them on.
        touch->setEnabled(false);
        touch->getTappedSignal().connect<&PlayerImageUIComponent::onTapped>(this);
    }
    mPictureUrlDelegate =
        FriendManager::PictureUrlDelegate::create<&PlayerImageUIComponent::onFetchingProfilePictureURL>(this);
    mTextureSetDelegate = SpriteComponent::TextureSetDelegate::create<&PlayerImageUIComponent::setPlayerImage>(this);

    // Its turn would come after ours, and it would then put its first image in the way of our download.
    if (auto* const sprite = getOwner()->getComponent<SpriteComponent>()) getOwner()->initializeComponent(sprite);

    // The current player's picture wins if both flags are set. With neither, the owner stays
    // hidden until a picture arrives.
    if (mShouldShowCurrentPlayerImage) {
        loadFBImage(globals().getAuthManager().getCurrentUserFBID());
    } else if (mShouldShowGenericPlayerImage) {
        setToGenericPlayerImage();
    } else {
        getOwner()->setVisible(false);
    }
}

std::string PlayerImageUIComponent::getPictureFileName(const std::string& fbid) {
    return "profile_picture" + StringUtilities::urlEncode(fbid);
}

void PlayerImageUIComponent::loadFBImage(std::string fbid) {
    if (fbid.empty() || fbid == mLoadingId) return;
    // Must come before the id is stored, since it ends any earlier load and clears mLoadingId on
    // the way.
    setToGenericPlayerImage();
    mLoadingId = std::move(fbid);
    mState = State::WaitingForSlot;
    if (!tryStartFetchingProfileImage()) {
        sProfileImageDownloadedSignal.connect<&PlayerImageUIComponent::onAnyProfileImageDownloaded>(this);
    }
}

void PlayerImageUIComponent::stopLoadingImage() {
    mLoadingId.clear();
    sProfileImageDownloadedSignal.disconnect<&PlayerImageUIComponent::onAnyProfileImageDownloaded>(this);
    // Only the Downloading state holds a slot; waiting and reading from the cache were never
    // counted. The state is reset before the signal fires, so a nested or repeated call cannot
    // give the same slot back twice.
    if (std::exchange(mState, State::Idle) == State::Downloading) {
        --sNumberOfDownloadingProfileImages;
        sProfileImageDownloadedSignal();
    }
}

void PlayerImageUIComponent::setToGenericPlayerImage() {
    stopLoadingImage();
    showAvatar();
}

bool PlayerImageUIComponent::tryStartFetchingProfileImage() {
    // A retry is deferred by a step, and in between the load may have been stopped or already
    // started.
    if (mState != State::WaitingForSlot) return false;

    // A cached picture needs no slot and so never waits, even when all are taken.
    if (cache<TextureCache>().contains(FileUtilities::getWritablePathForFilename(getPictureFileName(mLoadingId)))) {
        // Still goes on to ask for the URL below, so cached and downloaded pictures finish along
        // the same path.
        mState = State::ReadingFromCache;
    } else if (sNumberOfDownloadingProfileImages < MAX_NUMBER_OF_DOWNLOADING_IMAGES) {
        // With 3 downloads running this one becomes the fourth; with 4 it is refused and keeps
        // waiting.
        mState = State::Downloading;
        ++sNumberOfDownloadingProfileImages;
    } else {
        return false;
    }
    sProfileImageDownloadedSignal.disconnect<&PlayerImageUIComponent::onAnyProfileImageDownloaded>(this);

    // A copy, since the answer may come at once and end the load.
    globals().getFriendManager().fetchFacebookFriendProfilePictureURL(std::string(mLoadingId), mPictureUrlDelegate);
    return true;
}

void PlayerImageUIComponent::onAnyProfileImageDownloaded() {
    // Starting a load disconnects from the signal that is being sent, so it is left to the next
    // step. One free slot wakes every waiting instance; those that find it taken stay connected
    // for the next.
    if (mState == State::WaitingForSlot) runAtNextStep([this] { tryStartFetchingProfileImage(); });
}

void PlayerImageUIComponent::onFetchingProfilePictureURL(int code, const std::string& url, const std::string& fbid) {
    if (code == RESULT_SUCCESS) {
        requireSprite().setTextureFromURL(url, getPictureFileName(fbid), mTextureSetDelegate);
    } else {
        // No picture will follow, so the slot is freed here and the avatar stays.
        stopLoadingImage();
    }
}

void PlayerImageUIComponent::setPlayerImage(int code, const std::string& file, SpriteComponent* sprite) {
    if (!isFetching()) {
        // The answer to a load that was given up: the sprite has just taken a face that nobody wants.
        if (code == RESULT_SUCCESS) showAvatar();
        return;
    }

    // Done before the result is looked at, so that a failed download frees its slot and enables
    // taps as well.
    stopLoadingImage();
    if (auto* const touch = getOwner()->getComponent<TouchComponent>()) touch->setEnabled(true);
    if (code != RESULT_SUCCESS) return;

    getOwner()->setVisible(true);
    if (mClipToSprite) {
        showAvatar();  // The download has taken the place of the stencil's image.
        clipFBImageToSprite(stage::make<stage::Sprite>(file), sprite->getSprite());
    } else {
        SpriteUtilities::scaleSpriteToSize(sprite->getSprite(), {mWidth, mHeight});
    }
}

SpriteComponent& PlayerImageUIComponent::requireSprite() const {
    return getOwner()->requireComponent<SpriteComponent>("No SpriteComponent defined!");
}

void PlayerImageUIComponent::showAvatar() {
    // The exchange leaves mClippedPicture null, so calling this again removes nothing twice.
    if (const auto picture = std::exchange(mClippedPicture, nullptr)) picture->removeFromParent();
    SpriteComponent& sprite = requireSprite();
    sprite.setTexture(AVATAR_FRAME, AVATAR_ATLAS);
    SpriteUtilities::scaleSpriteToSize(sprite.getSprite(), {mWidth, mHeight});
}

void PlayerImageUIComponent::clipFBImageToSprite(stage::Sprite* picture, stage::Sprite* stencil) {
    SpriteUtilities::scaleSpriteToSize(picture, {mWidth, mHeight});
    auto* const clipper = stage::make<stage::ClippingNode>(stencil);
    clipper->setAlphaThreshold(STENCIL_ALPHA_THRESHOLD);
    clipper->addChild(picture);
    // One above the stencil's z-order, so the picture is drawn over the avatar, which remains in
    // place beneath it.
    getOwner()->addChild(clipper, stencil->getZOrder() + 1);
    mClippedPicture = clipper;
}

SceneObject* PlayerImageUIComponent::getNextImageContainer() {
    const std::size_t index = mNextContainerIndex;
    // The extra 1 counts the owner. With two containers the index runs 0, 1, 2, 0, which gives the
    // owner, the first, the second and the owner again.
    mNextContainerIndex = (index + 1) % (mAssociatedContainers.size() + 1);
    return index == 0 ? getOwner() : mAssociatedContainers[index - 1];
}

void PlayerImageUIComponent::onTapped() {
    // Also keeps the modulo below from dividing by zero.
    if (mAnimationNames.empty()) return;
    // The counter only grows and the modulo wraps it: with two names, successive taps play the
    // first, the second, then the first.
    const std::string& animation = mAnimationNames[mNextAnimationIndex++ % mAnimationNames.size()];
    for (SceneObject* const container : mAssociatedContainers) container->sendMessage("PlayAnimation", animation);
}

}  // namespace engine
