#pragma once

namespace engine {

/// A copy of the map's value for `key`, or `fallback`. Unlike `operator[]` it adds no entry.
template <typename Map>
typename Map::mapped_type valueOr(const Map& map, const typename Map::key_type& key,
                                  typename Map::mapped_type fallback = {}) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

}  // namespace engine
