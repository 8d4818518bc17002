/*
 * Fills a row's texts and icon at once, and its picture in steps as answers arrive. showPictureOf
 * asks for the URL, whose arrival leads to showPictureFrom; that puts up the avatar and starts the
 * download, and the last callback scales the finished picture. A subclass that already has a URL
 * can start at showPictureFrom.
 */
#include "game/requests/RequestViewCellComponent.h"

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/ui/PlayerImageUIComponent.h"
#include "engine/globals/Globals.h"
#include "engine/utilities/SpriteUtilities.h"
#include "game/UI/Views.h"

namespace game {

using engine::globals;

REGISTER_SERIALIZED_TYPE(RequestViewCellComponent);

void RequestViewCellComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&RequestViewCellComponent::mCellBackground>("CellBackground");
    registerMember<&RequestViewCellComponent::mTitleObject>("TitleObject");
    registerMember<&RequestViewCellComponent::mDescriptionObject>("DescriptionObject");
    registerMember<&RequestViewCellComponent::mIconObject>("IconObject");
    registerMember<&RequestViewCellComponent::mPicture>("PlayerProfilePictureSprite");
    registerMember<&RequestViewCellComponent::mProfilePicSize>("ProfilePicSize");
}

void RequestViewCellComponent::onInitialize() {
    // Checked once here because showPictureFrom and hidePicture use mPicture without a test.
    ENGINE_ASSERT(mPicture, "PlayerProfilePictureSprite should have a SpriteComponent");
    // Both delegates must exist before a picture is asked for, since they are handed to the fetch
    // and the download.
    mPictureUrlFetched =
        engine::FriendManager::PictureUrlDelegate::create<&RequestViewCellComponent::onFetchingProfilePictureURL>(this);
    mPictureDownloaded =
        engine::SpriteComponent::TextureSetDelegate::create<&RequestViewCellComponent::onProfilePictureDownloaded>(
            this);
}

engine::LabelComponent& RequestViewCellComponent::getDescriptionLabel() const {
    return labelOf(mDescriptionObject, "mDescriptionObject");
}

void RequestViewCellComponent::populate(const std::string& title, const std::string& description,
                                        const std::string& iconSprite, const std::string& iconAtlas, bool hide) {
    engine::LabelComponent& titleLabel = labelOf(mTitleObject, "mTitleObject");
    engine::LabelComponent& descriptionLabel = getDescriptionLabel();
    engine::SpriteComponent& icon = spriteOf(mIconObject, "mIconObject");
    // Switching the parts on again matters when a row is filled anew after it was hidden. Hiding
    // leaves the old texts and icon in place.
    titleLabel.setEnabled(!hide);
    descriptionLabel.setEnabled(!hide);
    icon.setEnabled(!hide);
    if (hide) return;

    titleLabel.setString(title, true);
    descriptionLabel.setString(description, true);
    icon.setTexture(iconSprite, iconAtlas);
}

void RequestViewCellComponent::showPictureOf(const std::string& friendId) {
    globals().getFriendManager().fetchFacebookFriendProfilePictureURL(friendId, mPictureUrlFetched);
}

// The result code is not looked at, so the avatar is put up whatever it says.
void RequestViewCellComponent::onFetchingProfilePictureURL(int, const std::string& url, const std::string& friendId) {
    showPictureFrom(url, friendId);
}

void RequestViewCellComponent::showPictureFrom(const std::string& url, const std::string& friendId) {
    using Images = engine::PlayerImageUIComponent;
    mPicture->setEnabled(true);
    mPicture->setTexture(Images::AVATAR_FRAME, Images::AVATAR_ATLAS);
    mPicture->scaleToSize(mProfilePicSize);
    mPicture->setTextureFromURL(url, Images::getPictureFileName(friendId), mPictureDownloaded);
}

void RequestViewCellComponent::hidePicture() { mPicture->setEnabled(false); }

void RequestViewCellComponent::onProfilePictureDownloaded(int code, const std::string&,
                                                          engine::SpriteComponent* picture) {
    // After a failed download the avatar simply stays.
    if (code != engine::RESULT_SUCCESS) return;
    // Must come before the scaling: if the size is zero and the first picture is 50 by 50, that
    // becomes the size to which later pictures are scaled too.
    if (mProfilePicSize.isEmpty()) mProfilePicSize = picture->getSize();
    engine::SpriteUtilities::scaleSpriteToSize(picture->getSprite(), mProfilePicSize);
}

}  // namespace game
