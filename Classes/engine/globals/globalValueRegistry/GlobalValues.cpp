/*
 * Registers an owner's providers in the global registry and remembers their keys, so that
 * destruction can take the same keys out again.
 */
#include "engine/globals/globalValueRegistry/GlobalValues.h"

#include "engine/globals/Globals.h"
#include "engine/globals/globalValueRegistry/GlobalValueRegistry.h"

namespace engine {

GlobalValues::~GlobalValues() {
    // While the globals are being torn down the registry must not be reached for any more.
    if (Globals::isDestructing()) return;
    for (const std::string& key : mKeys) globals().getGlobalValueRegistry().unregisterValue(key);
}

void GlobalValues::addText(const std::string& key, std::function<std::string()> provider) {
    globals().getGlobalValueRegistry().registerValue(key, std::move(provider));
    mKeys.push_back(key);
}

void GlobalValues::addNumber(const std::string& key, std::function<int()> provider) {
    globals().getGlobalValueRegistry().registerValue(key, std::move(provider));
    mKeys.push_back(key);
}

}  // namespace engine
