#include "stage/core/Settings.h"

#include <mutex>

namespace stage {
namespace {

struct Store {
    std::mutex mutex;
    Settings::Values values;
};

// Never destroyed: Java threads may still ask while the process exits.
Store& store() {
    static auto* const instance = new Store;
    return *instance;
}

}  // namespace

std::string Settings::get(std::string_view key) {
    const std::scoped_lock lock(store().mutex);
    const auto found = store().values.find(key);
    return found == store().values.end() ? std::string() : found->second;
}

void Settings::assign(Values values) {
    const std::scoped_lock lock(store().mutex);
    store().values = std::move(values);
}

}  // namespace stage
