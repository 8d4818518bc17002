/*
 * Checks the records that the game reads from JSON configs, and a few scene components that are
 * set up from them. The fixture lays down three small levels and then boots the game. The record
 * tests question the config classes about those levels, about configs that the tests do not
 * replace, and about one record filled in by hand. The component tests push a scene, step it
 * through time and then look at parents, views and recorded messages.
 */
#include "engine/components/layout/LayerManagerComponent.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/globals/Config.h"
#include "engine/scenesCore/SceneState.h"
#include "game/animation/FlyupComponent.h"
#include "game/configData/CityMapData.h"
#include "game/configData/ConfigDataUtilities.h"
#include "game/configData/LevelMetaData.h"
#include "game/configData/LevelTuningExperimentData.h"
#include "game/configData/NodeImageData.h"
#include "game/configData/TileTouchData.h"
#include "game/mapState/LinkedNodeComponent.h"
#include "progression/ProgressionTest.h"

namespace game {
namespace {

using engine::config;
using engine::SceneObject;
using support::IsNear;
using support::Recorder;

class GameRecordsTest : public support::ProgressionTest {
protected:
    void SetUp() override {
        // The levels are written before boot(), so start-up already finds them. They differ on
        // purpose: level 1 has another game mode and bans the hammer, while level 3 has the mode
        // of level 2 but no goal.
        setConfig(
            "levels/paris/1",
            R"({"CollectionGameModeDescription": {"NumberToCollect": 15, "DisabledPowerUps": ["HammerPowerUp"]}})");
        setConfig("levels/paris/2", R"({"TileGameModeDescription": {"NumberOfTilesToClear": 40}})");
        setConfig("levels/paris/3", R"({"TileGameModeDescription": {}})");
        boot();
    }
};

TEST_F(GameRecordsTest, ALevelsRecordTellsItsGoalItsPictureAndItsPowerUps) {
    EXPECT_EQ(ConfigDataUtilities::getLevelMetaData(paris(1)).getDescription(), "Collect 15 stamps");
    // The same lookup accepts a level name with "data/" in front of it.
    EXPECT_EQ(ConfigDataUtilities::getLevelMetaData("data/" + paris(2)).getDescription(), "Collect 40 tiles");
    EXPECT_EQ(config<NodeImageData>(NodeImageData::CONFIG_KEY).getImagePathForLevel(paris(2)), "node_tile.png");
    // Level 1 lists the hammer as disabled, so level 2 is the first that allows it. Nothing
    // disables the tile swap, which therefore counts from level 1.
    EXPECT_EQ(ConfigDataUtilities::getLevelWhenPowerupUnlocks("HammerPowerUp"), 2u);
    EXPECT_EQ(ConfigDataUtilities::getLevelWhenPowerupUnlocks("SwapTilesPowerUp"), 1u);
}

TEST_F(GameRecordsTest, LevelTuningChangesListedLevelsByAtLeastOneMove) {
    EXPECT_FALSE(
        config<LevelTuningExperimentData>(LevelTuningExperimentData::CONFIG_KEY).isLevelImpactedByExperiment(paris(1)));
    LevelTuningExperimentData tuning;
    tuning.assignSerializedMembers(
        support::parseJson(R"({"MinLevelNumber": 1, "MaxLevelNumber": 2, "IncludedGameModes": ["Tile"]})"));
    // Level 1 is in the number range but has the wrong mode, and level 3 has the right mode but
    // lies past the maximum of 2. Both conditions must hold, which leaves level 2.
    for (const int number : {1, 2, 3})
        EXPECT_EQ(tuning.isLevelImpactedByExperiment(paris(number)), number == 2) << number;

    // The change is rounded away from zero and is at least one move: 5 moves at 0.5 gain 2.5, so
    // 3, which makes 8. For 4 moves, 0.1 is worth 0.4 and still adds one. A modifier of 0 counts
    // as an increase, so 4 becomes 5.
    const std::tuple<int, double, int> cases[] = {{20, 0.1, 22}, {20, -0.1, 18}, {4, 0.1, 5},
                                                  {4, -0.1, 3},  {4, 0, 5},      {5, 0.5, 8}};
    for (const auto& [moves, modifier, adjusted] : cases) {
        tuning.assignSerializedMember("MovesModifierPercentage", modifier);
        EXPECT_EQ(tuning.getAdjustedStartingMoves(moves), adjusted) << moves << " by " << modifier;
    }
}

TEST_F(GameRecordsTest, TheJourneyEndsWithItsLastCity) {
    const CityMapData& cities = LevelProgressionManager::getCityMapData();
    EXPECT_EQ(cities.getNextCityState(PARIS), CAIRO);
    // The last city and an unknown one both answer with an empty name, so a caller cannot tell the
    // two apart by this result.
    EXPECT_EQ(cities.getNextCityState(cities.getCityList().back()), "");
    EXPECT_EQ(cities.getNextCityState("atlantis"), "");
    EXPECT_EQ(cities.getCityStartIndex(CAIRO), 11);
    EXPECT_EQ(cities.getCityStartIndex("atlantis"), CityMapData::NOT_FOUND);
    EXPECT_EQ(cities.getFullCityName("KyOtO"), "Kyoto");
}

TEST_F(GameRecordsTest, ADiagonalStrokeMissesTheTilesBesideItButAFastStraightOneDoesNot) {
    const auto& touch = config<TileTouchData>(TileTouchData::CONFIG_KEY);
    EXPECT_FALSE(touch.getUnselectedBounds()->containsPoint({-30, 30}));
    EXPECT_TRUE(touch.getDiagonalAdjacentBounds()->containsPoint({-30, -30}));
    // This slanted line comes no nearer to the origin than about 57 units, while the level one
    // below ends 5 units from it.
    EXPECT_FALSE(touch.getTunnellingBounds()->doesLineSegmentPassThroughBounds({-80, 0}, {0, 80}));
    EXPECT_TRUE(touch.getTunnellingBounds()->doesLineSegmentPassThroughBounds({-80, 5}, {0, 5}));
}

TEST_F(GameRecordsTest, AFlyupWaitsOnOneLayerAndFliesOnAnother) {
    setConfig(
        "flight",
        R"({"FlyupMovementData": {"Delay": 0.5, "Speed": 500, "DelayLayer": "Low", "FlyupLayer": "High", "PositionRelativeToScreen": true}})");
    const auto state =
        pushScene(R"x({"components": {"LayerManagerComponent": {}}, "children": {"Coin": {"position": [100, 100],
        "components": {"FlyupComponent": {"FlyupDataPath": "flight", "FlyupBeginTriggers": ["Say(1)"], "FlyupCompleteTriggers": ["Say(2)"]}}}}})x");
    auto& layers = *state->getRoot()->getComponent<engine::LayerManagerComponent>();
    // The layer root is attached only if it has no parent yet, so it is not added to the tree
    // twice.
    if (!layers.getLayerRoot()->getParent()) state->getRoot()->addChild(layers.getLayerRoot());
    for (const char* name : {"Low", "High"}) layers.addStaticLayer(name, SceneObject::create(), 0);
    // The offset makes the flight layer's own coordinates differ from the screen's. A target used
    // without conversion would put the coin 10 units off at the end.
    layers.getLayer("High")->setPosition({10, 0});

    auto& coin = get<SceneObject>("Coin");
    Recorder<int> said(coin, "Say");
    // From (100, 100) to (420, 500) is about 512 units, just over a second at speed 500. With the
    // delay of 0.5 the flight ends at roughly 1.52 seconds, so the checks at 0.4, 1.4 and 1.6 fall
    // in the wait, in the flight and after the landing.
    coin.getComponent<FlyupComponent>()->flyup({420, 500});
    stepSeconds(0.4f);
    EXPECT_EQ(coin.getParent(), layers.getLayer("Low"));
    stepSeconds(1.0f);
    EXPECT_EQ(coin.getParent(), layers.getLayer("High"));
    EXPECT_THAT(said.calls(), testing::ElementsAre(1));
    stepSeconds(0.2f);
    EXPECT_THAT(said.calls(), testing::ElementsAre(1, 2));
    EXPECT_THAT(coin.convertToWorldSpace({}), IsNear(stage::Vec2{420, 500}));
}

TEST_F(GameRecordsTest, AMapNodeShowsOneViewAndTakesTouchesOnlyWhileEnabled) {
    const auto state = pushScene(R"({"children": {"Open": {}, "Locked": {}}, "components": {
        "TouchComponent": {"Bounds": {"CircleBounds": {"Radius": 9}}},
        "LinkedNodeComponent": {"EnabledView": "Open", "DisabledView": "Locked"}}})");
    auto& node = *state->getRoot()->getComponent<LinkedNodeComponent>();
    // The third round enables the node again, which shows that disabling it can be undone.
    for (const bool enabled : {true, false, true}) {
        node.setEnabled(enabled);
        step();
        EXPECT_EQ(isShown("Open"), enabled);
        EXPECT_EQ(isShown("Locked"), !enabled);
        EXPECT_EQ(node.getView(), find(enabled ? "Open" : "Locked"));
        EXPECT_EQ(state->getRoot()->getComponent<engine::TouchComponent>()->isEnabled(), enabled);
    }
}

}  // namespace
}  // namespace game
