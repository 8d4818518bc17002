#include "engine/globals/bridge/android/JavaManager.h"

#include "engine/utilities/Logger.h"

namespace engine {
namespace {

std::string nameOf(const stage::JavaMethod& method) { return std::string(method.name) + method.signature; }

}  // namespace

void JavaManager::failMissingStaticQuoted(const stage::JavaMethod& method) {
    ENGINE_ASSERT(false, "Could not find static method '" + nameOf(method) + "'.");
}

void JavaManager::failMissingStaticBare(const stage::JavaMethod& method) {
    ENGINE_ASSERT(false, "Could not find static method " + nameOf(method));
}

void JavaManager::failMissingMethodBare(const stage::JavaMethod& method) {
    ENGINE_ASSERT(false, "Could not find method " + nameOf(method));
}

void JavaManager::failMissingMethodQuoted(const stage::JavaMethod& method) {
    ENGINE_ASSERT(false, "Could not find method '" + nameOf(method) + ";");
}

}  // namespace engine
