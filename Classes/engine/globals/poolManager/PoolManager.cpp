#include "engine/globals/poolManager/PoolManager.h"

namespace engine {

PoolManager::~PoolManager() { clearAllPools(); }

void PoolManager::clearAllPools() {
    // A dying object may pool the objects that it made, which can bring a pool back.
    while (!mPools.empty()) mPools.extract(mPools.begin()).mapped()->clear();
}

}  // namespace engine
