#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/globals/BaseGlobal.h"

namespace engine {
class IState;
class SceneState;
}  // namespace engine

namespace game {

/// The one way to pay with tokens. When the player is short it opens the store, and pays once they have bought more.
///
/// Beside the economy's balance there is a temporary one, which is not saved and can be spent offline.
class VirtualCurrencySpendManager : public engine::BaseGlobal {
public:
    /// Hears that the tokens were spent, and whether they were temporary ones. A failure is not reported.
    using SpentDelegate = engine::Delegate<bool>;

    /// True when the tokens were spent at once. `category` and `name` tell the economy what was bought, and
    /// `popOnSuccess` closes the state that is on top now.
    bool trySpendCurrency(std::int64_t amount, const std::string& category, const std::string& name,
                          std::weak_ptr<SpentDelegate> onSpent, bool openStoreIfShort, bool popOnSuccess);
    /// Forgets the spend that the open store was to pay for, so that tokens bought there stay with the player.
    void cancelPendingSpend() { takePendingSpend(); }

    /// Both balances together.
    std::int64_t getDisplayTokenBalance() const;
    std::int64_t getTemporaryTokenBalance() const { return mTemporaryTokenBalance; }
    void setTemporaryTokenBalance(std::int64_t balance);
    /// Fires no signal.
    void addTemporaryTokensToBalance(std::int64_t amount) { mTemporaryTokenBalance += amount; }
    bool canSpendTokenAmountWhileOffline(std::int64_t amount) const { return mTemporaryTokenBalance >= amount; }
    bool canPurchaseWhileOffline() const { return mTemporaryTokenBalance > 0; }

    /// Despite its name it shows nothing: once the player is back from the platform's store it closes the store, and
    /// with `statesToPop` 2 also the dialog that asked for the tokens, but only those that are still open then. While
    /// the game is active they go at the next step, and are leaving until then.
    void showPurchaseConfirmationStateOnApplicationActive(const std::shared_ptr<engine::IState>& store,
                                                          int statesToPop);

    const engine::SignalDispatcher<>& getTemporaryTokenAmountChangedSignal() const {
        return mTemporaryTokenAmountChangedSignal;
    }
    const engine::SignalDispatcher<>& getPurchaseSucceededSignal() const { return mPurchaseSucceededSignal; }

private:
    struct Spend {
        std::int64_t amount = 0;
        std::string category;
        std::string name;
        std::weak_ptr<SpentDelegate> onSpent;
        bool popOnSuccess = false;
        std::weak_ptr<engine::IState> asker;  ///< The state on top when the spend was asked for.
    };

    void onPurchaseSuccess(const Spend& spend, bool fromTemporary);
    void onPurchaseFail();

    void openTokenStore(Spend spend, std::int64_t tokensNeeded);
    void onTokenStorePopped(engine::SceneState* store);
    /// Also stops waiting for a purchase.
    Spend takePendingSpend();
    void onPurchaseFinished();
    void pushPurchaseConfirmationState();

    std::int64_t mTemporaryTokenBalance = 0;
    Spend mPendingSpend;  ///< What the open store is to pay for.
    std::weak_ptr<engine::SceneState> mTokenStore;
    std::weak_ptr<engine::IState> mStateBelowStore;             ///< The dialog that asked for the tokens.
    std::vector<std::weak_ptr<engine::IState>> mStatesToClose;  ///< The store first.
    engine::SignalDispatcher<> mTemporaryTokenAmountChangedSignal;
    engine::SignalDispatcher<> mPurchaseSucceededSignal;
};

}  // namespace game
