#include "engine/components/transitions/PopStateButtonComponent.h"

#include "engine/components/transitions/ButtonInput.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(PopStateButtonComponent);

void PopStateButtonComponent::onInitialize() {
    // Passes over PopStateComponent's own, which would answer "PopState".
    BaseNavigationComponent::onInitialize();  // NOLINT(bugprone-parent-virtual-call)
    ButtonInput<PopStateButtonComponent>::connect(this);
}

}  // namespace engine
