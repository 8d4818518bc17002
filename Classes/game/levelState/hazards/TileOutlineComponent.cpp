/*
 * Keeps the ring's pieces detached and puts the first few back under their old parent whenever a
 * count is to be shown.
 */
#include "game/levelState/hazards/TileOutlineComponent.h"

#include <algorithm>

namespace game {

REGISTER_SERIALIZED_TYPE(TileOutlineComponent);

void TileOutlineComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&TileOutlineComponent::setOutlinePieces>("OutlinePieces");
    registerMember<&TileOutlineComponent::mClearTriggers>("ClearTriggers");
}

void TileOutlineComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    // Read before the pieces are detached, when they still have a parent. With no pieces it stays
    // null, and the loop in showPieces() does not reach it.
    if (!mOutlinePieces.empty()) mContainer = mOutlinePieces.front()->getParent();
    removeAllPieces();
}

void TileOutlineComponent::removeAllPieces() {
    for (const auto& piece : mOutlinePieces) piece->removeFromParent();
}

void TileOutlineComponent::showPieces(std::size_t count) {
    removeAllPieces();
    for (std::size_t i = 0; i < std::min(count, mOutlinePieces.size()); ++i) mContainer->addChild(mOutlinePieces[i]);
}

}  // namespace game
