#include "engine/components/transitions/PopStateButtonComponent.h"

#include "engine/components/transitions/ButtonInput.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(PopStateButtonComponent);

void PopStateButtonComponent::onInitialize() {
    BaseNavigationComponent::onInitialize();
    ButtonInput<PopStateButtonComponent>::connect(this);
}

}  // namespace engine
