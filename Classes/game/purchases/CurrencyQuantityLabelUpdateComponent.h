#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// Keeps the player's tokens, temporary ones included, on its owner's label.
class CurrencyQuantityLabelUpdateComponent : public engine::SceneComponent {
protected:
    void onInitialize() override;
    void onAddedToScene() override { setLabelToTokenAmount(); }

private:
    void setLabelToTokenAmount();
};

}  // namespace game
