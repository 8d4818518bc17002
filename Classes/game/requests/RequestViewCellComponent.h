#pragma once

#include <memory>
#include <string>

#include "engine/components/rendering/SpriteComponent.h"
#include "engine/componentsCore/SceneComponent.h"
#include "engine/globals/friendManager/FriendManager.h"

namespace engine {
class LabelComponent;
}

namespace game {

/// A row that shows a friend's picture beside a title, a description and an icon.
class RequestViewCellComponent : public engine::SceneComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

    /// With `hide`, the three parts are switched off instead.
    void populate(const std::string& title, const std::string& description, const std::string& iconSprite,
                  const std::string& iconAtlas, bool hide);

    /// Both show the generic avatar until the picture has arrived.
    void showPictureOf(const std::string& friendId);
    void showPictureFrom(const std::string& url, const std::string& friendId);
    void hidePicture();

    engine::LabelComponent& getDescriptionLabel() const;
    engine::SceneObject* getCellBackground() const { return mCellBackground; }

private:
    void onFetchingProfilePictureURL(int code, const std::string& url, const std::string& friendId);
    void onProfilePictureDownloaded(int code, const std::string& name, engine::SpriteComponent* picture);

    engine::SceneObject* mCellBackground = nullptr;
    engine::SceneObject* mTitleObject = nullptr;
    engine::SceneObject* mDescriptionObject = nullptr;
    engine::SceneObject* mIconObject = nullptr;
    engine::SpriteComponent* mPicture = nullptr;
    stage::Size mProfilePicSize{75.0f, 75.0f};  ///< When zero, that of the first picture to arrive.

    std::shared_ptr<engine::FriendManager::PictureUrlDelegate> mPictureUrlFetched;
    std::shared_ptr<engine::SpriteComponent::TextureSetDelegate> mPictureDownloaded;
};

}  // namespace game
