#pragma once

#include "game/configData/BaseItem.h"

namespace game {

/// The definition of an item that comes back with time, as lives do.
class ResourceItem : public BaseItem {
public:
    bool canRegenerate() const override { return mRegenerationQuantity != 0 && mRegenerationInterval > 0; }

    /// The seconds that one step takes, and the units that it brings.
    double getRegenerationInterval() const { return mRegenerationInterval; }
    unsigned getRegenerationQuantity() const { return mRegenerationQuantity; }
    /// A regenerating item is never stored above this.
    unsigned getRegenerationMaximumQuantity() const { return mRegenerationMaximum; }

    /// Carries the seconds until the next unit arrives.
    const engine::SignalDispatcher<double>& getRegenerationStartedSignal() const { return mRegenerationStartedSignal; }
    const engine::SignalDispatcher<>& getMaxRegenerationQuantityReachedSignal() const {
        return mMaxRegenerationQuantityReachedSignal;
    }

protected:
    void registerSerializedMembers() override;

private:
    friend class ItemManager;

    double mRegenerationInterval = 0;
    unsigned mRegenerationQuantity = 0;
    unsigned mRegenerationMaximum = 0;
    mutable engine::SignalDispatcher<double> mRegenerationStartedSignal;
    mutable engine::SignalDispatcher<> mMaxRegenerationQuantityReachedSignal;
};

}  // namespace game
