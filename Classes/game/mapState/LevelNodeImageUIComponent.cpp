/*
 * Keeps a frame and its friend pictures on the same side of a level node by negating their x
 * positions. The frame turns at once in flipFrame, but a picture's holder turns only when
 * getNextFriendImageContainer hands it out, and mMirroredHolders remembers which holders are
 * turned.
 */
#include "game/mapState/LevelNodeImageUIComponent.h"

#include "engine/components/ui/PlayerImageUIComponent.h"
#include "stage/scene/Director.h"

namespace game {
namespace {

// An x of 40 becomes -40, and a second call brings it back, so callers must know whether a node is
// already mirrored.
void mirror(stage::Node& node) { node.setPositionX(-node.getPosition().x); }

}  // namespace

REGISTER_SERIALIZED_TYPE(LevelNodeImageUIComponent);

void LevelNodeImageUIComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&LevelNodeImageUIComponent::mFriendsImageContainer>("FriendsImageContainer");
    registerMember<&LevelNodeImageUIComponent::mFrame>("Frame");
}

void LevelNodeImageUIComponent::onInitialize() {
    setFrameEnabled(false);
    // In a visible width of 800, a node at x 500 gets its frame flipped, and one at exactly 400
    // does not.
    if (getOwner()->getPosition().x > stage::Director::getInstance().getVisibleSize().width / 2) flipFrame();
}

void LevelNodeImageUIComponent::setFrameEnabled(bool enabled) {
    if (!mFrame) return;
    mFrame->setEnabled(enabled);
    if (mFriendsImageContainer) mFriendsImageContainer->setVisible(enabled);
}

bool LevelNodeImageUIComponent::isFrameEnabled() const { return mFrame && mFrame->isEnabled(); }

void LevelNodeImageUIComponent::setFrameLeft() {
    if (!mIsFlipped) flipFrame();
}

void LevelNodeImageUIComponent::setFrameRight() {
    if (mIsFlipped) flipFrame();
}

void LevelNodeImageUIComponent::flipFrame() {
    // The side is recorded even without a frame, because the picture holders follow it too.
    mIsFlipped = !mIsFlipped;
    if (!mFrame) return;
    mirror(*mFrame->getOwner());
    mFrame->getSprite()->setFlippedX(mIsFlipped);
}

engine::SceneObject* LevelNodeImageUIComponent::getNextFriendImageContainer() {
    engine::SceneObject* const container = getFriendImage().getNextImageContainer();
    stage::Node* const holder = container->getParent();
    // Inserting succeeds only for a holder not yet mirrored, and erasing only for one that is. A
    // holder handed out again on the same side therefore stays put instead of jumping across.
    if (mIsFlipped ? mMirroredHolders.insert(holder).second : mMirroredHolders.erase(holder) > 0) mirror(*holder);
    return container;
}

std::size_t LevelNodeImageUIComponent::getNumberOfFriendImageContainers() const {
    return getFriendImage().getAssociatedContainers().size() + 1;
}

engine::PlayerImageUIComponent& LevelNodeImageUIComponent::getFriendImage() const {
    auto* const friendImage =
        mFriendsImageContainer ? mFriendsImageContainer->getComponent<engine::PlayerImageUIComponent>() : nullptr;
    ENGINE_ASSERT(friendImage, "FriendImageContainer must define a PlayerImageUIComponent !");
    return *friendImage;
}

}  // namespace game
