#pragma once

#include <set>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {
class PlayerImageUIComponent;
class SpriteComponent;
}  // namespace engine

namespace game {

/// The frame beside a level node that shows the friends who have come that far. Content places it on the right.
class LevelNodeImageUIComponent : public engine::SceneComponent {
public:
    void setFrameEnabled(bool enabled);
    bool isFrameEnabled() const;

    void setFrameLeft();
    void setFrameRight();
    void flipFrame();

    /// Hands out the holders of pictures in turn, each on the frame's side of the node.
    engine::SceneObject* getNextFriendImageContainer();
    std::size_t getNumberOfFriendImageContainers() const;

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    engine::PlayerImageUIComponent& getFriendImage() const;

    engine::SceneObject* mFriendsImageContainer = nullptr;
    engine::SpriteComponent* mFrame = nullptr;
    bool mIsFlipped = false;
    std::set<const stage::Node*> mMirroredHolders;
};

}  // namespace game
