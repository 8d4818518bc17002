#include "engine/components/utility/ValueRegistryComponent.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(ValueRegistryComponent);

}  // namespace engine
