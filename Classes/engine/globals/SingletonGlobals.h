#pragma once

#include <atomic>
#include <mutex>

#include "engine/globals/BaseGlobals.h"

namespace engine {

/// A registry of which there is one at a time: built on first use, destroyed at shutdown, and built
/// afresh by the next use. `Registry` befriends this class and supplies `createManagers()`.
template <class Registry>
class SingletonGlobals : public BaseGlobals {
public:
    /// Managers may call this from their constructors and destructors, to reach those older than themselves.
    static Registry& getInstance() {
        Registry* registry = getIfReady();
        return registry ? *registry : getOrBuild();
    }

    /// Null while the registry is absent, being built or being destroyed. For callers that must not
    /// bring it into being: the logger and Java's threads.
    static Registry* getIfReady() { return sReady.load(std::memory_order_acquire); }

    /// Destroys the managers, in the reverse of the order in which `Registry` declares them.
    static void destroyInstance() {
        const std::lock_guard lock(sMutex);
        if (!sInstance) {
            return;
        }
        sReady = nullptr;
        sDestructing = true;
        delete sInstance;
        sInstance = nullptr;
        sDestructing = false;
    }

    /// While this holds, any other manager may be gone already.
    static bool isDestructing() { return sDestructing; }

protected:
    SingletonGlobals() = default;
    ~SingletonGlobals() = default;

private:
    static Registry& getOrBuild() {
        const std::lock_guard lock(sMutex);
        if (!sInstance) {
            sInstance = new Registry;
            sInstance->createManagers();
            sReady = sInstance;
        }
        return *sInstance;
    }

    // Not a smart pointer: managers talk to Java and the GPU, which are gone when statics are destroyed.
    static inline Registry* sInstance = nullptr;
    static inline std::atomic<Registry*> sReady = nullptr;
    static inline std::atomic<bool> sDestructing = false;
    static inline std::recursive_mutex sMutex;
};

}  // namespace engine
