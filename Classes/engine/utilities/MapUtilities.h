#pragma once

#include <memory>

namespace engine {

/// A copy of the map's value for `key`, or `fallback`. Unlike `operator[]` it adds no entry.
template <typename Map>
typename Map::mapped_type valueOr(const Map& map, const typename Map::key_type& key,
                                  typename Map::mapped_type fallback = {}) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

/// For a map of smart pointers: the object of `key`, or null.
template <typename Map>
auto* findOwned(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second.get();
}

/// For a map of smart pointers: the object of `key`, made with its defaults if there is none.
template <typename Map>
auto& getOrCreate(Map& map, const typename Map::key_type& key) {
    auto& owner = map[key];
    if (!owner) owner = std::make_unique<typename Map::mapped_type::element_type>();
    return *owner;
}

}  // namespace engine
