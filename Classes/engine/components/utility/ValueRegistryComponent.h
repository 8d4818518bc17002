#pragma once

#include "engine/componentsCore/SceneComponent.h"
#include "engine/globals/globalValueRegistry/ValueRegistry.h"

namespace engine {

/// Holds values that its owner's texts can quote as "[key]"; on a state's root, every text of that state can.
class ValueRegistryComponent : public SceneComponent, public ValueRegistry {};

}  // namespace engine
