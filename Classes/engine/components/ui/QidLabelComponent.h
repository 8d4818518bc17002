#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// Shows the player's id on its owner's label, for quoting to customer support.
class QidLabelComponent : public SceneComponent {
protected:
    void onInitialize() override;
};

}  // namespace engine
