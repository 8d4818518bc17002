#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/poolManager/BasePool.h"

namespace engine {

/// Owns every pool, and finds one by its class and its scene name.
class PoolManager : public BaseGlobal {
public:
    ~PoolManager() override;

    /// False when there is such a pool already.
    template <typename Pool>
    bool addPool(const std::string& name) {
        if (findPool<Pool>(name)) return false;
        mPools.emplace(keyOf<Pool>(name), std::make_unique<Pool>(name));
        return true;
    }

    template <typename Pool>
    Pool* findPool(const std::string& name) const {
        const auto found = mPools.find(keyOf<Pool>(name));
        return found == mPools.end() ? nullptr : static_cast<Pool*>(found->second.get());
    }

    /// Creates the pool on first use.
    template <typename Pool>
    Pool& getPool(const std::string& name) {
        addPool<Pool>(name);
        return *findPool<Pool>(name);
    }

    template <typename Pool>
    void clearPool(const std::string& name) {
        if (Pool* const pool = findPool<Pool>(name)) pool->clear();
    }

    /// After new content has arrived, so that nothing built from the old files is used again.
    void clearAllPools();

private:
    using Key = std::pair<std::string_view, std::string>;

    template <typename Pool>
    static Key keyOf(const std::string& name) {
        return {typeid(Pool).name(), name};
    }

    std::map<Key, std::unique_ptr<IPool>> mPools;
};

}  // namespace engine
