#include "engine/globals/Globals.h"
#include "engine/globals/SerializedFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/paymentsManager/PaymentsManager.h"
#include "engine/scenesCore/SceneState.h"
#include "game/configData/BaseLoseEndConditionDialogData.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/purchases/TokenStoreStateParameters.h"
#include "support/LevelTest.h"

namespace game {
namespace {

using engine::globals;

/// Holds the offer's only handle and drops it when the offer is taken, as the game mode does.
class ExtraMovesTest : public support::LevelTest, public virtual engine::Liveness {
protected:
    void openOffer() {
        offer = globals().getSerializedFactory().createSerializedObject<BaseLoseEndConditionDialogData>(
            "configData/dialogs/outOfMovesDialogData");
        offer->setLevelStatusManager(&status());
        offer->getPurchaseCompletedSignal().connect<&ExtraMovesTest::dropOffer>(this);
        pushScene("{}");
    }

    void dropOffer() { offer.reset(); }

    std::shared_ptr<BaseLoseEndConditionDialogData> offer;
};

TEST_F(ExtraMovesTest, AShortPlayerBuysTokensAndPlaysOnWithFiveMoves) {
    setConfig("initialTokenGrant/initialTokenGrant", R"({"SerializedInt": {"Value": 20}})");
    setContent("states/UI/payments/tokenStoreTableView", "{}");
    startLevel({"CATS"});
    const std::string level = states();
    openOffer();
    EXPECT_EQ(offer->getBuyButtonLabel(), "+5 Moves");

    offer->onBuyButtonTapped();
    waitForState("tokenStoreTableView");
    const auto store = globals().getStateManager().getCurrentSceneState();
    EXPECT_EQ(store->getSceneStateParameters<TokenStoreStateParameters>()->getTokensNeeded(), 30);

    globals().getPaymentsManager().purchase("tokens_100");
    ASSERT_TRUE(stepUntil([&] { return states() == level; }));
    settle();
    EXPECT_EQ(globals().getPaymentsManager().getRealTokenBalance(), 70);
    EXPECT_EQ(status().getNumberOfMovesRemaining(), 5u);
    EXPECT_EQ(status().getLatestExtraPurchase(), "extra_moves_1");
    EXPECT_FALSE(offer);
}

}  // namespace
}  // namespace game
