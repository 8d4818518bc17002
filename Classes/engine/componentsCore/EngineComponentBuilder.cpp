#include "engine/componentsCore/EngineComponentBuilder.h"

namespace engine {

std::unique_ptr<EngineComponent> SerializedComponentBuilder::build() const {
    std::unique_ptr<Serialized> object = Serialized::create(mTypeName, mMembers, mOnFailure);
    ENGINE_ASSERT(dynamic_cast<EngineComponent*>(object.get()), "Serialized type " + mTypeName + " is not a component");
    return std::unique_ptr<EngineComponent>(static_cast<EngineComponent*>(object.release()));
}

}  // namespace engine
