#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/components/rendering/SpriteComponent.h"
#include "engine/globals/friendManager/FriendManager.h"

namespace engine {

/// Shows a player's Facebook picture in its owner's sprite, and the generic avatar until that has arrived.
///
/// All instances share a few download slots, so that a long list of faces does not flood the network.
class PlayerImageUIComponent : public SceneComponent {
public:
    static constexpr char MESSAGE_LOAD_PLAYER_IMAGE[] = "LoadPlayerImage";
    static constexpr char MESSAGE_STOP_LOADING_PLAYER_IMAGE[] = "StopLoadingPlayerImage";
    static constexpr char MESSAGE_SET_GENERIC_PLAYER_IMAGE[] = "SetGenericPlayerImage";

    static constexpr int MAX_NUMBER_OF_DOWNLOADING_IMAGES = 4;

    /// The generic avatar.
    static constexpr char AVATAR_FRAME[] = "icon_defaultavatar.png";
    static constexpr char AVATAR_ATLAS[] = "res/art/UI/citySelector/citySelector.plist";

    ~PlayerImageUIComponent() override;

    /// The name under which a picture is kept in the writable directory.
    static std::string getPictureFileName(const std::string& fbid);

    /// Does nothing for an empty id, or for the one that is loading.
    void loadFBImage(std::string fbid);
    void stopLoadingImage();
    void setToGenericPlayerImage();

    /// Other holders of pictures, which a tap on the owner animates.
    std::vector<SceneObject*> getAssociatedContainers() const { return mAssociatedContainers; }
    /// The owner, then each associated container, then the owner again.
    SceneObject* getNextImageContainer();

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    enum class State { Idle, WaitingForSlot, Downloading, ReadingFromCache };

    bool tryStartFetchingProfileImage();
    void onAnyProfileImageDownloaded();
    void onFetchingProfilePictureURL(int code, const std::string& url, const std::string& fbid);
    void setPlayerImage(int code, const std::string& file, SpriteComponent* sprite);
    bool isFetching() const { return mState == State::Downloading || mState == State::ReadingFromCache; }

    SpriteComponent& requireSprite() const;
    void showAvatar();
    void clipFBImageToSprite(stage::Sprite* picture, stage::Sprite* stencil);
    void onTapped();

    static inline int sNumberOfDownloadingProfileImages = 0;
    /// Fires whenever a slot becomes free.
    static inline SignalDispatcher<> sProfileImageDownloadedSignal;

    float mWidth = 50.0f;
    float mHeight = 50.0f;
    bool mClipToSprite = false;  ///< Cuts the picture to the avatar's outline.
    bool mShouldShowGenericPlayerImage = false;
    bool mShouldShowCurrentPlayerImage = false;
    std::vector<SceneObject*> mAssociatedContainers;
    std::vector<std::string> mAnimationNames;

    State mState = State::Idle;
    std::string mLoadingId;
    std::size_t mNextContainerIndex = 0;  ///< 0 is the owner.
    std::size_t mNextAnimationIndex = 0;
    stage::Ref<stage::Node> mClippedPicture;
    std::shared_ptr<FriendManager::PictureUrlDelegate> mPictureUrlDelegate;
    std::shared_ptr<SpriteComponent::TextureSetDelegate> mTextureSetDelegate;
};

}  // namespace engine
