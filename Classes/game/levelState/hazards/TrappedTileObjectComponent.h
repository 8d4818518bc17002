#pragma once

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace game {

/// Holds the tile that its owner is a child of: until the owner is cleared, the tile neither falls nor spells.
class TrappedTileObjectComponent : public engine::BaseTriggerComponent {
public:
    /// Null while the owner has no parent.
    engine::SceneObject* getTargetTileObject() const;

    void setTrap(bool trapped, bool movementEnabled);
    void onClear();
    void removeFromOwner() { getOwner()->removeFromParent(); }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;

private:
    void takeHoldOf(const engine::SceneObject& tile) const;

    engine::MessageTriggers mTrappedTriggers;
    bool mHasBeenAdded = false;  ///< The trap enters the scene again whenever its tile changes layer.
};

}  // namespace game
