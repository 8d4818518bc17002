/*
 * Fades a tile's sprite to a warning colour and back to white as level messages mark and unmark
 * it. The two handlers record the colour in mMarkColor and call tintTo only when that record
 * changes, while a pool reset drops the mark and the fade at once. The sprite is looked up through
 * the tile's view at each use, so no pointer to it is kept between messages.
 */
#include "game/levelState/tiles/TintTileComponent.h"

#include "engine/components/rendering/SpriteComponent.h"
#include "engine/globals/poolManager/Pools.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/tiles/TileComponent.h"
#include "stage/actions/Actions.h"

namespace game {

REGISTER_SERIALIZED_TYPE(TintTileComponent);

void TintTileComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&TintTileComponent::mBonusTileExplosionTintOnTime>("BonusTileExplosionTintOnTime");
    registerMember<&TintTileComponent::mBonusTileExplosionTintOffTime>("BonusTileExplosionTintOffTime");
    registerMember<&TintTileComponent::mMinimumLengthTintOnTime>("MinimumLengthTintOnTime");
    registerMember<&TintTileComponent::mMinimumLengthTintOffTime>("MinimumLengthTintOffTime");
    registerMember<&TintTileComponent::mUsesTintForSelection>("UsesTintForSelection");
}

void TintTileComponent::onInitialize() {
    registerMessage<&TintTileComponent::markForBonusTileExplosion>(levelMessages::BONUS_EXPLOSION_WARNING);
    registerMessage<&TintTileComponent::unmarkForBonusTileExplosion>(levelMessages::BONUS_EXPLOSION_WARNING_CANCEL);
    registerMessage<&TintTileComponent::reset>(engine::SceneObjectPool::RESET_FOR_POOL_MESSAGE);
}

void TintTileComponent::markForBonusTileExplosion(stage::Color3 color) {
    // The exchange stores the new colour and compares the old one with it, so a repeat of the same
    // warning does not restart a running fade, while a different colour starts a new one.
    if (std::exchange(mMarkColor, color) != color) tintTo(color, mBonusTileExplosionTintOnTime);
}

void TintTileComponent::unmarkForBonusTileExplosion() {
    // Without a mark there is nothing to undo, so a cancel that reaches an unmarked tile leaves
    // its colour alone.
    if (std::exchange(mMarkColor, std::nullopt)) tintTo(stage::WHITE, mBonusTileExplosionTintOffTime);
}

void TintTileComponent::reset() {
    mMarkColor.reset();
    if (stage::Node* const sprite = findSprite()) {
        // A fade left running would go on to overwrite the white set next.
        sprite->stopAction(mTintAction);
        sprite->setColor(stage::WHITE);
    }
}

void TintTileComponent::tintTo(stage::Color3 color, float seconds) {
    stage::Node* const sprite = findSprite();
    if (!sprite) return;
    // A slower tint that was left running would end last, and win.
    sprite->stopAction(mTintAction);
    mTintAction = sprite->runAction(stage::actions::tintTo(seconds, color));
}

stage::Node* TintTileComponent::findSprite() const {
    const auto* const tile = getOwner()->getComponent<TileComponent>();
    // Null when there is no tile component or its view has no sprite component. Callers then skip
    // the tint, though the mark itself is still recorded.
    const auto* const sprite = tile ? tile->getView()->getComponent<engine::SpriteComponent>() : nullptr;
    return sprite ? sprite->getSprite() : nullptr;
}

}  // namespace game
