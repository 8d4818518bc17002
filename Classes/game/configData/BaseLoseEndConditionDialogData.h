#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/messages/SignalDispatcher.h"
#include "engine/serialization/Serialized.h"

namespace game {

class LevelStatusManagerComponent;

/// The last offer before a level is lost: what its dialog says, and what buying and giving up do.
///
/// Own it through a `shared_ptr`. It then outlives its own signals, so a listener may drop the last handle.
class BaseLoseEndConditionDialogData : public engine::Serialized,
                                       public std::enable_shared_from_this<BaseLoseEndConditionDialogData> {
public:
    /// Must be set before anything else is asked.
    void setLevelStatusManager(LevelStatusManagerComponent* levelStatus) { mLevelStatus = levelStatus; }
    LevelStatusManagerComponent& getLevelStatus() const { return *mLevelStatus; }

    virtual std::string getTitle() const = 0;
    virtual std::string getSubtitle() const = 0;
    virtual std::string getBuyButtonLabel() const = 0;
    virtual int getTokenCost() const = 0;
    virtual std::string getTaxonomyKingdom() const = 0;

    /// Tries to buy in the next frame. A success closes the state that is on top then.
    virtual void onBuyButtonTapped() = 0;
    virtual void onGiveUpButtonTapped();

    /// The attempt to buy has been made, whatever comes of it.
    const engine::SignalDispatcher<>& getPurchaseStartedSignal() const { return mPurchaseStartedSignal; }
    /// The extras are paid for and in the level.
    const engine::SignalDispatcher<>& getPurchaseCompletedSignal() const { return mPurchaseCompletedSignal; }
    const engine::SignalDispatcher<>& getGiveUpSignal() const { return mGiveUpSignal; }

protected:
    /// Runs `purchase` as an action of the level, and keeps this record alive until then.
    void schedulePurchase(std::function<void()> purchase);
    /// Spends the token cost, by way of the store if the player is short.
    void tryPurchase(const std::string& purchaseName, std::shared_ptr<engine::Delegate<bool>> onSpent);

    engine::SignalDispatcher<> mPurchaseCompletedSignal;

private:
    LevelStatusManagerComponent* mLevelStatus = nullptr;
    std::shared_ptr<engine::Delegate<bool>> mSpentDelegate;
    engine::SignalDispatcher<> mPurchaseStartedSignal;
    engine::SignalDispatcher<> mGiveUpSignal;
};

}  // namespace game
