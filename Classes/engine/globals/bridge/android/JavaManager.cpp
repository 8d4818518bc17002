#include "engine/globals/bridge/android/JavaManager.h"

#include "engine/utilities/Logger.h"

namespace engine {

void JavaManager::failMissing(const stage::JavaMethod& method) {
    ENGINE_ASSERT(false, std::string("Could not find static method '") + method.name + method.signature + "'.");
}

}  // namespace engine
