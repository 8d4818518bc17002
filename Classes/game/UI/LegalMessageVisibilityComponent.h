#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// Takes its owner away for a player who has played the first level, and so has seen it.
class LegalMessageVisibilityComponent : public engine::SceneComponent {
protected:
    void onInitialize() override;
};

}  // namespace game
