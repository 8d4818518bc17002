/*
 * Answers a message carrying an item key by looking up the item's givers and asking the friend
 * image container to load the picture of one of them. The container is another scene object,
 * reached only by message.
 */
#include "game/UI/SetFBImageByItemExtraDataComponent.h"

#include "engine/components/ui/PlayerImageUIComponent.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"

namespace game {

REGISTER_SERIALIZED_TYPE(SetFBImageByItemExtraDataComponent);

void SetFBImageByItemExtraDataComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&SetFBImageByItemExtraDataComponent::mFriendImageContainer>("FriendImageContainer");
}

void SetFBImageByItemExtraDataComponent::onInitialize() {
    registerMessage<&SetFBImageByItemExtraDataComponent::setFBImageByItemExtraData>("SetFBImageByItemExtraData");
}

void SetFBImageByItemExtraDataComponent::setFBImageByItemExtraData(std::string itemKey) {
    ENGINE_ASSERT(mFriendImageContainer, "PlayerImageContainer must be set");
    const std::set<std::string> givers = gameGlobals().getItemManager().getItemExtraData(itemKey);
    if (givers.empty()) return;
    // The set is ordered as text, so this picks the greatest id by character comparison: of "12"
    // and "9" it takes "9". The empty check above is what allows the dereference.
    mFriendImageContainer->sendMessage(engine::PlayerImageUIComponent::MESSAGE_LOAD_PLAYER_IMAGE, *givers.rbegin());
}

}  // namespace game
