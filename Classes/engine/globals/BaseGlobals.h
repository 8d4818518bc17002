#pragma once

#include <memory>
#include <set>

#include "engine/globals/BaseGlobal.h"

namespace engine {

/// A set of managers that join the phased start-up together.
class BaseGlobals {
public:
    BaseGlobals(const BaseGlobals&) = delete;
    BaseGlobals& operator=(const BaseGlobals&) = delete;

    void addGlobal(BaseGlobal* manager) { mGlobals.insert(manager); }

    /// Lets every manager register its phases.
    void initialize(InitializationManagerComponent* component) {
        for (BaseGlobal* manager : mGlobals) {
            manager->setupInitializationPhases(component);
        }
    }

protected:
    /// Owns one manager. Unlike a `unique_ptr` it needs the class's definition only in `create`.
    template <class Manager>
    class Slot {
    public:
        Manager& operator*() const { return *mManager; }

    private:
        friend class BaseGlobals;

        std::unique_ptr<BaseGlobal> mOwner;
        Manager* mManager = nullptr;
    };

    BaseGlobals() = default;
    ~BaseGlobals() = default;

    template <class Manager>
    void create(Slot<Manager>& slot) {
        auto manager = std::make_unique<Manager>();
        slot.mManager = manager.get();
        slot.mOwner = std::move(manager);
        addGlobal(slot.mManager);
    }

private:
    std::set<BaseGlobal*, BaseGlobal::CreationOrder> mGlobals;
};

}  // namespace engine
