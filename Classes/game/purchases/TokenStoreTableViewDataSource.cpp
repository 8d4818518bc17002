/*
 * Lists the packages the token store sells and carries a tap on one through to the end of its
 * purchase. The rows are the configured package codes that the catalog knows, filtered and tagged
 * by the number of tokens the player needs. A tap sends the began signal, and the payments manager
 * later reports success, cancellation, error or warning. mIsPurchaseInProgress ties such a report
 * to this store: handlers ignore it when no purchase of their own is open. The finished signal
 * tells the table to give input back and whether to close.
 */
#include "game/purchases/TokenStoreTableViewDataSource.h"

#include <algorithm>

#include "engine/components/touch/TouchComponent.h"
#include "engine/globals/Config.h"
#include "engine/globals/ExperimentManager.h"
#include "engine/globals/ExperimentNames.h"
#include "engine/globals/Globals.h"
#include "engine/globals/Navigation.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/utilities/StringUtilities.h"
#include "engine/utilities/UIUtilities.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/VirtualCurrencySpendManager.h"
#include "game/purchases/PurchaseDialogs.h"
#include "game/purchases/TokenStoreData.h"

namespace game {

using engine::globals;

namespace {

constexpr char CELL_SCENE[] = "objects/payments/tokenStoreTableViewCell";
constexpr int WARNINGS_BEFORE_CLOSING = 2;
constexpr int STORE_ONLY = 1;

const TokenStoreData& storeData() { return engine::config<TokenStoreData>(TokenStoreData::CONFIG_KEY); }

}  // namespace

REGISTER_SERIALIZED_TYPE(TokenStoreTableViewDataSource);

// The experiment is read once, so the handling of warnings does not change during this object's
// life.
TokenStoreTableViewDataSource::TokenStoreTableViewDataSource()
    : mShowsProcessingDialog(globals().getExperiment().isEnabled(engine::experiments::VASP_PROCESSING_DIALOG)) {
    const engine::PaymentsManager& payments = globals().getPaymentsManager();
    payments.getStartupSignal().connect<&TokenStoreTableViewDataSource::onEconomyStartup>(this);
    payments.onPurchaseFinished().connect<&TokenStoreTableViewDataSource::onPurchaseFinished>(this);
    payments.onPurchaseCancel().connect<&TokenStoreTableViewDataSource::onPurchaseCanceled>(this);
    payments.onPurchaseError().connect<&TokenStoreTableViewDataSource::onPurchaseError>(this);
    payments.onPurchaseWarning().connect<&TokenStoreTableViewDataSource::onPurchaseWarning>(this);
}

void TokenStoreTableViewDataSource::setTokensNeeded(std::int64_t tokensNeeded) {
    // The exchange stores the new need and yields the old one, so an unchanged need causes no
    // reload.
    if (std::exchange(mTokensNeeded, tokensNeeded) == tokensNeeded) return;
    // The list must be rebuilt here, because the table callbacks fill it only when it is empty.
    populatePurchasableItems();
    reloadTable();
}

void TokenStoreTableViewDataSource::onEconomyStartup(bool hasStarted) {
    if (hasStarted) reloadTable();
}

// The config sets the order and the catalog supplies the details. A code that the catalog lacks is
// skipped, so later packages move up a row.
void TokenStoreTableViewDataSource::populatePurchasableItems() {
    mPurchasableItems.clear();
    mYouNeedRow.reset();
    const std::vector<Item> catalog = globals().getPaymentsManager().getCatalog();
    for (const std::string& code : storeData().getPackageCodes()) {
        const auto item = std::ranges::find(catalog, code, &Item::code);
        if (item != catalog.end()) addPurchasableItem(*item);
    }
}

// With a need of 500 and packages of 100, 550 and 1200, the 550 gets the tag in row 1. With the
// experiment on, the 100 is left out and the 550 becomes row 0. Once a row is tagged, later
// packages are added without a look at their size. If none is big enough, no row is tagged, and
// the experiment leaves the list empty.
void TokenStoreTableViewDataSource::addPurchasableItem(const Item& item) {
    if (mTokensNeeded > 0 && !mYouNeedRow) {
        std::int64_t tokens = 0;
        engine::StringUtilities::parse(item.tokenAmount, tokens);
        if (tokens >= mTokensNeeded) {
            mYouNeedRow = static_cast<int>(mPurchasableItems.size());
        } else if (globals().getExperiment().isEnabled(engine::experiments::INSUFFICIENT_TOKEN_DIALOG)) {
            return;
        }
    }
    mPurchasableItems.push_back(item);
}

int TokenStoreTableViewDataSource::numberOfCellsInTableView(RotatableTableView* table) {
    rememberTable(table);
    if (mPurchasableItems.empty()) populatePurchasableItems();
    return static_cast<int>(mPurchasableItems.size());
}

RotatableTableViewCell* TokenStoreTableViewDataSource::tableCellAtIndex(RotatableTableView* table, int row) {
    if (mPurchasableItems.empty()) populatePurchasableItems();
    RotatableTableViewCell* const cell = reuseOrCreateCell(table, CELL_SCENE);
    auto& view = objectOf(cell).requireComponent<TokenStoreTableViewCellComponent>(
        "Token store table view cells should have a TokenStoreTableViewCellComponent");
    view.populateDataForPaymentsItem(mPurchasableItems.at(row), getTagOfRow(row),
                                     storeData().getTokenSpriteFileNameAtIndex(row),
                                     storeData().getTokenSpriteAtlasName());
    return cell;
}

TokenStoreTableViewCellComponent::ValueDescriptionType TokenStoreTableViewDataSource::getTagOfRow(int row) const {
    using Tag = TokenStoreTableViewCellComponent::ValueDescriptionType;
    const std::string& code = mPurchasableItems.at(row).code;
    // An empty mYouNeedRow equals no row. A row gets one tag at most, and the player's need goes
    // before the configured codes: a most popular package that also covers the need first shows
    // "You Need".
    if (row == mYouNeedRow) return Tag::YouNeed;
    if (code == storeData().getMostPopularItemCode()) return Tag::MostPopular;
    return code == storeData().getBestValueItemCode() ? Tag::BestValue : Tag::None;
}

void TokenStoreTableViewDataSource::tableCellTouched(RotatableTableView*, RotatableTableViewCell* cell) {
    if (!engine::TouchComponent::isInputEnabled()) return;
    // This goes out before the checks below, so a path that starts no purchase must send the
    // finished signal itself.
    mAttemptBeganSignal();
    if (!globals().getDeviceInfoManager().isOnline()) {
        engine::pushSceneState(purchaseDialogs::NO_INTERNET);
        mAttemptFinishedSignal(false);
        return;
    }
    // Tests and sets the flag in one step. If a purchase is already open, its own outcome will
    // send the finished signal.
    if (std::exchange(mIsPurchaseInProgress, true)) return;

    mWarningCount = 0;
    engine::PaymentsManager& payments = globals().getPaymentsManager();
    if (payments.hasStarted()) {
        payments.purchase(mPurchasableItems.at(cell->getIdx()).code);
    } else {
        // Between two accounts the economy would never answer, and input would stay off.
        onPurchaseError();
    }
}

void TokenStoreTableViewDataSource::onPurchaseFinished() {
    if (!endPurchase()) return;
    // A store that was opened for missing tokens is closed by the spend that waits for them.
    if (mTokensNeeded == 0) {
        gameGlobals().getVirtualCurrencySpendManager().showPurchaseConfirmationStateOnApplicationActive(getTableState(),
                                                                                                        STORE_ONLY);
    }
    mAttemptFinishedSignal(false);
}

void TokenStoreTableViewDataSource::onPurchaseCanceled() {
    if (endPurchase()) mAttemptFinishedSignal(false);
}

void TokenStoreTableViewDataSource::onPurchaseError() {
    if (!endPurchase()) return;
    // The purchase is closed already, but the finished signal waits for the next step, so input
    // stays locked until the dialog has been pushed.
    engine::UIUtilities::runAtNextStep(this, [this] {
        pushErrorDialog();
        mAttemptFinishedSignal(false);
    });
}

void TokenStoreTableViewDataSource::onPurchaseWarning() {
    if (!mIsPurchaseInProgress) return;
    // With the processing dialog, the first warning ends the attempt. Without it, the first raises
    // the count to 1 and is ignored, and the second reaches 2 and goes on.
    if (!mShowsProcessingDialog && ++mWarningCount < WARNINGS_BEFORE_CLOSING) return;
    // From here on, a late success, cancellation or error for this purchase is ignored.
    endPurchase();
    mAttemptFinishedSignal(true);
    // The store is closing, so the dialog is pushed by a static function on behalf of the state
    // manager and needs nothing from this object.
    if (mShowsProcessingDialog) engine::UIUtilities::runOnUiThread(&globals().getStateManager(), pushProcessingDialog);
}

void TokenStoreTableViewDataSource::pushErrorDialog() { engine::pushSceneState(purchaseDialogs::ERROR); }

void TokenStoreTableViewDataSource::pushProcessingDialog() { engine::pushSceneState(purchaseDialogs::PROCESSING); }

}  // namespace game
