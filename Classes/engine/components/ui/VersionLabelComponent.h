#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// Writes the application's version into its owner's label.
class VersionLabelComponent : public SceneComponent {
protected:
    void onInitialize() override;
};

}  // namespace engine
