/*
 * Follows a purchase from the lost level through the token store and back into play. SetUp() ends
 * with the store open, and a test then buys a package or leaves. The balances all follow from one
 * price: extra moves cost 50 tokens, and a package that covers the gap pays for them without
 * another tap on the offer.
 */
#include "engine/components/touch/TouchComponent.h"
#include "engine/components/ui/scroll/TableViewComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/paymentsManager/PaymentsManager.h"
#include "engine/scenesCore/SceneState.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/purchases/TokenStoreStateParameters.h"
#include "interface/HudTest.h"

namespace game {
namespace {

using engine::globals;

/// A player with 20 tokens who has run out of moves, and has been led from the offer to the store.
class ExtraMovesTest : public support::HudTest {
protected:
    static constexpr int TEN_TOKENS_ROW = 0;
    // Rows count from 0. The balances bear the sizes out: 20 + 10 = 30 and 20 + 100 - 50 = 70.
    static constexpr int HUNDRED_TOKENS_ROW = 2;

    void SetUp() override {
        setConfig("initialTokenGrant/initialTokenGrant", R"({"SerializedInt": {"Value": 20}})");
        // With a single move, one word is enough to lose.
        startLevel({"CATS", "DOGS", "BIRD"}, R"({"LevelStatusManagerComponent": {"NumberOfMoves": 1}})");
        playWord("CAT");
        waitForDialog("loseEndConditionDialog");
        askForMoves();
    }

    void askForMoves() {
        tap("BuyButton");
        waitForDialog("tokenStoreTableView");
    }

    void buyPackage(int row) {
        const auto* const packages =
            get<engine::SceneObject>("Packages").getComponentDynamic<engine::TableViewComponent>();
        tap(packages->getTableView()->cellAtIndex(row)->getChildren().front()->convertToWorldSpace({}));
        settle();
        stepSeconds(1.0f);
    }

    static std::int64_t tokens() { return globals().getPaymentsManager().getRealTokenBalance(); }

    // Works only while the store is the current state, since the amount is read from that state's
    // parameters.
    static std::int64_t tokensNeeded() {
        const auto store = globals().getStateManager().getCurrentSceneState();
        return store->getSceneStateParameters<TokenStoreStateParameters>()->getTokensNeeded();
    }
};

TEST_F(ExtraMovesTest, AShortPlayerBuysTokensAndPlaysOnWithFiveMoves) {
    // The gap, not the price: 50 - 20 = 30.
    EXPECT_EQ(tokensNeeded(), 30);
    buyPackage(HUNDRED_TOKENS_ROW);
    EXPECT_EQ(states(), "1");
    EXPECT_EQ(tokens(), 70);
    EXPECT_EQ(status().getNumberOfMovesRemaining(), 5u);
    EXPECT_EQ(status().getLatestExtraPurchase(), "extra_moves_1");

    waitForIdle();
    playWord("BIRD");
    EXPECT_EQ(status().getNumberOfMovesRemaining(), 4u);
}

TEST_F(ExtraMovesTest, TheOfferStandsAfterTooSmallAPackageAndAfterLeavingTheStore) {
    buyPackage(TEN_TOKENS_ROW);
    ASSERT_EQ(states(), "1.loseEndConditionDialog");
    // The 10 tokens are kept although they do not suffice, so the gap shrinks to 50 - 30 = 20.
    EXPECT_EQ(tokens(), 30);

    askForMoves();
    EXPECT_EQ(tokensNeeded(), 20);
    pressBack();
    waitForDialog("loseEndConditionDialog");
    EXPECT_EQ(status().getNumberOfMovesRemaining(), 0u);

    askForMoves();
    buyPackage(HUNDRED_TOKENS_ROW);
    EXPECT_EQ(states(), "1");
    // 30 + 100 - 50: the visit that was broken off has cost nothing.
    EXPECT_EQ(tokens(), 80);
    EXPECT_TRUE(engine::TouchComponent::isInputEnabled());
}

}  // namespace
}  // namespace game
