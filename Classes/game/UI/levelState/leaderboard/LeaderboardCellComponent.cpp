/*
 * Shows one leaderboard entry, its texts at once and its picture by way of two callbacks.
 * populateWithData asks for the picture's URL, onPictureUrlFetched starts loading the texture from
 * it, and onPictureDownloaded scales the result to the size in mPictureSize. Both callbacks go
 * through delegates that are created in onInitialize and dropped when the cell leaves the scene.
 */
#include "game/UI/levelState/leaderboard/LeaderboardCellComponent.h"

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/ui/PlayerImageUIComponent.h"
#include "engine/globals/Globals.h"
#include "engine/utilities/StringUtilities.h"

namespace game {

namespace {

constexpr std::size_t MAX_NAME_LENGTH = 14;

}  // namespace

REGISTER_SERIALIZED_TYPE(LeaderboardCellComponent);

void LeaderboardCellComponent::populateWithData(const engine::LeaderboardManager::LeaderboardUserData& entry) {
    using engine::StringUtilities;
    engine::globals().getFriendManager().fetchFacebookFriendProfilePictureURL(entry.userId, mPictureUrlDelegate);
    // The name is built from what stands before the first whitespace in extra. A rank of 0 or less
    // gives an empty rank label, while a score of 0 is still written as "0".
    setLabels(StringUtilities::concatenateString(StringUtilities::stringBeforeWhitespace(entry.extra), MAX_NAME_LENGTH),
              std::to_string(entry.score), entry.rank > 0 ? std::to_string(entry.rank) : "");
}

void LeaderboardCellComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&LeaderboardCellComponent::mNameLabel>("PlayerNameLabel");
    registerMember<&LeaderboardCellComponent::mScoreLabel>("PlayerScoreLabel");
    registerMember<&LeaderboardCellComponent::mPicture>("PlayerProfilePictureSprite");
    registerMember<&LeaderboardCellComponent::mRankLabel>("PlayerRankLabel");
    registerMember<&LeaderboardCellComponent::mPictureSize>("PictureSize");
}

void LeaderboardCellComponent::onInitialize() {
    mPictureUrlDelegate =
        engine::FriendManager::PictureUrlDelegate::create<&LeaderboardCellComponent::onPictureUrlFetched>(this);
    mPictureDownloadedDelegate =
        engine::SpriteComponent::TextureSetDelegate::create<&LeaderboardCellComponent::onPictureDownloaded>(this);
}

void LeaderboardCellComponent::onRemovedFromScene() {
    mPictureUrlDelegate.reset();
    mPictureDownloadedDelegate.reset();
}

void LeaderboardCellComponent::setLabels(const std::string& name, const std::string& score, const std::string& rank) {
    if (mNameLabel) mNameLabel->setString(name, true);
    if (mScoreLabel) mScoreLabel->setString(score, true);
    if (mRankLabel) mRankLabel->setString(rank, true);
}

void LeaderboardCellComponent::onPictureUrlFetched(int /*code*/, const std::string& url, const std::string& fbId) {
    // The download delegate is empty once the cell has left the scene, so a URL that arrives later
    // starts no download.
    if (!mPicture || !mPictureDownloadedDelegate) return;
    // This must be read before the new texture is set, as that can change the sprite's size. A
    // width that is already there, from the scene file or an earlier picture, is kept.
    if (mPictureSize.width == 0.0f) mPictureSize = mPicture->getSize();
    mPicture->setTextureFromURL(url, engine::PlayerImageUIComponent::getPictureFileName(fbId),
                                mPictureDownloadedDelegate);
}

void LeaderboardCellComponent::onPictureDownloaded(int code, const std::string& /*path*/,
                                                   engine::SpriteComponent* picture) {
    // A texture of other dimensions would break the cell's layout, so the sprite goes back to the
    // stored size. After a failure it is left as it is.
    if (code == engine::RESULT_SUCCESS) picture->scaleToSize(mPictureSize);
}

}  // namespace game
