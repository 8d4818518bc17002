#pragma once

#include <string>
#include <unordered_map>

#include "stage/core/RefCounted.h"

namespace stage {

/// Keeps shared resources by name.
template <typename T>
class NamedCache {
public:
    /// Null when there is none.
    T* find(const std::string& name) const {
        const auto found = mEntries.find(name);
        return found != mEntries.end() ? found->second.get() : nullptr;
    }

    /// Replaces any entry of that name. A null resource is not kept.
    void add(const std::string& name, T* resource) {
        if (resource != nullptr) {
            mEntries[name] = resource;
        }
    }

    void remove(const std::string& name) { mEntries.erase(name); }
    void clear() { mEntries.clear(); }

    /// Drops what nobody but the cache holds.
    void removeUnused() {
        std::erase_if(mEntries, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
    }

private:
    std::unordered_map<std::string, Ref<T>> mEntries;
};

}  // namespace stage
