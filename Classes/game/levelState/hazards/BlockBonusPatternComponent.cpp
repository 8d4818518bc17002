/*
 * Fires its own trigger lists when the tile is triggered, and tells callers whether the tile
 * blocks a bonus pattern. While it is enabled and in a scene, the scene root forwards its messages
 * here.
 */
#include "game/levelState/hazards/BlockBonusPatternComponent.h"

#include "game/levelState/LevelNames.h"

namespace game {

REGISTER_SERIALIZED_TYPE(BlockBonusPatternComponent);

void BlockBonusPatternComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&BlockBonusPatternComponent::mTriggerTriggers>("TriggerTriggers");
    registerMember<&BlockBonusPatternComponent::mBonusPatternBlockedTriggers>("BonusPatternBlockedTriggers");
    registerMember<&BlockBonusPatternComponent::mIsBlocking>("InitialBlockingState");
}

void BlockBonusPatternComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    registerMessage<&BlockBonusPatternComponent::onTrigger>(levelMessages::TRIGGER);
}

void BlockBonusPatternComponent::onEnabled() {
    // There may be no scene root yet when the component is enabled, in which case onAddedToScene
    // makes the connection later.
    if (engine::SceneObject* const board = getSceneRoot()) board->startForwardingMessagesTo(this);
}

void BlockBonusPatternComponent::onDisabled() {
    if (engine::SceneObject* const board = getSceneRoot()) board->stopForwardingMessagesTo(this);
}

void BlockBonusPatternComponent::onAddedToScene() {
    // A component that is switched off must not start listening just because its tile enters the
    // scene.
    if (isEnabled()) onEnabled();
}

void BlockBonusPatternComponent::onTrigger() {
    trigger(mTriggerTriggers);
    if (!mBlockedPatterns.empty()) trigger(mBonusPatternBlockedTriggers);
}

}  // namespace game
