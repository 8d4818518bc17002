/*
 * Stores providers by key and calls them at each retrieval, so a text gets the value of that
 * moment, not of registration.
 */
#include "engine/globals/globalValueRegistry/ValueRegistry.h"

#include "engine/globals/bridge/android/CrittercismManager.h"
#include "engine/utilities/Logger.h"

namespace engine {

void ValueRegistry::addContainer(const std::string& key, std::unique_ptr<IFunctionContainer> container) {
    // Emplace would silently keep the old provider, so a taken key is caught first.
    ENGINE_ASSERT(!hasValueForKey(key), "A value is already mapped to the key: " + key);
    mProviders.emplace(key, std::move(container));
}

void ValueRegistry::unregisterValue(const std::string& key) {
    // A missing key only leaves a breadcrumb, unlike in retrieval.
    if (mProviders.erase(key) == 0) {
        CrittercismManager::leaveBreadcrumb("ValueRegistry::unregisterValue - No value mapped to the key: " + key);
    }
}

std::string ValueRegistry::retrieveValueAsString(const std::string& key) const {
    ENGINE_ASSERT(hasValueForKey(key), "No value mapped to the key: " + key);
    return mProviders.at(key)->invokeAndReturnValueAsString();
}

}  // namespace engine
