#include "engine/components/utility/SerializedMapSceneObjectComponent.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(SerializedMapSceneObjectComponent);

void SerializedMapSceneObjectComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&SerializedMapSceneObjectComponent::mMap>("Map");
}

}  // namespace engine
