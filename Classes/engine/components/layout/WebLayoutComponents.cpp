/*
 * Registers the two browser-only layout components as serialized types.
 */
#include "engine/components/layout/WebLayoutComponents.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(WebAnchorComponent);
REGISTER_SERIALIZED_TYPE(WebScaleByAspectRatioComponent);

}  // namespace engine
