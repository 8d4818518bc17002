/*
 * Hands out the two scene objects that content assigns to a word tile, asserting that each is set.
 */
#include "game/levelState/UI/WordFormationTileUIComponent.h"

namespace game {

REGISTER_SERIALIZED_TYPE(WordFormationTileUIComponent);

void WordFormationTileUIComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&WordFormationTileUIComponent::mTile>("Tile");
    registerMember<&WordFormationTileUIComponent::mLetterView>("LetterView");
}

// WordFormationUIComponent measures the sprite on this object to space its row, so the object
// needs a SpriteComponent.
engine::SceneObject* WordFormationTileUIComponent::getTileObject() const {
    ENGINE_ASSERT(mTile, "No tile object set in content");
    return mTile;
}

engine::SceneObject* WordFormationTileUIComponent::getLetterView() const {
    ENGINE_ASSERT(mLetterView, "No letter view object set in content");
    return mLetterView;
}

}  // namespace game
