#pragma once

#include <memory>
#include <string>

#include "engine/components/rendering/SpriteComponent.h"
#include "engine/componentsCore/SceneComponent.h"
#include "engine/globals/friendManager/FriendManager.h"
#include "engine/globals/leaderboardManager/LeaderboardManager.h"

namespace engine {
class LabelComponent;
}

namespace game {

/// One player on a level's leaderboard: place, picture, first name and score.
class LeaderboardCellComponent : public engine::SceneComponent {
public:
    /// The cell must be in the scene already, since entering it empties the labels.
    void populateWithData(const engine::LeaderboardManager::LeaderboardUserData& entry);

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override { setLabels("", "", ""); }
    void onRemovedFromScene() override;

private:
    void setLabels(const std::string& name, const std::string& score, const std::string& rank);
    void onPictureUrlFetched(int code, const std::string& url, const std::string& fbId);
    void onPictureDownloaded(int code, const std::string& path, engine::SpriteComponent* picture);

    engine::LabelComponent* mNameLabel = nullptr;
    engine::LabelComponent* mScoreLabel = nullptr;
    engine::LabelComponent* mRankLabel = nullptr;
    engine::SpriteComponent* mPicture = nullptr;
    stage::Size mPictureSize;  ///< That of the placeholder, unless the scene file gives one.

    std::shared_ptr<engine::FriendManager::PictureUrlDelegate> mPictureUrlDelegate;
    std::shared_ptr<engine::SpriteComponent::TextureSetDelegate> mPictureDownloadedDelegate;
};

}  // namespace game
