#pragma once

#include "engine/serialization/Serialized.h"
#include "engine/utilities/Logger.h"

namespace engine {

/// What a state is told by whoever pushes it. Parameters that are read from data override
/// `registerSerializedMembers`, without calling this version.
class ISceneStateParameters : public Serialized {
protected:
    void registerSerializedMembers() override { ENGINE_ASSERT(false, "Derived classes to implement!"); }
};

}  // namespace engine
