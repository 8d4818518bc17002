/*
 * Supplies the small world in which the map tests run: ten levels, two cities and one map layout
 * that serves both. The constructor registers configuration and content, so they are in place by
 * the time a test calls boot(); the other helpers read the open map or prepare a special start.
 * City order, start indices, level paths and the chain of nodes in the layout describe the same
 * ten levels and have to change together.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/globals/ExperimentNames.h"
#include "engine/globals/assetManager/AssetManager.h"
#include "game/mapState/LinkedNodeComponent.h"
#include "screens/MapTest.h"
#include "support/Stage.h"

namespace support {

/// Two cities on one small map of the shipped prefabs: levels 1 to 3, a gate, 4, 5 and a last gate; then 6 to 10.
class ProgressionMapTest : public MapTest {
protected:
    ProgressionMapTest() {
        // Paris starts at level 1 and Cairo at 6, so Paris has five levels. The split at 5 in the
        // loop below must agree with it.
        setConfig("cityMapData", R"({"CityMapData": {
            "CityProgressionOrder": ["states/maps/progression/paris", "states/maps/progression/cairo"],
            "CityStartIndex": [1, 6], "CityFullName": {"paris": "Paris", "cairo": "Cairo"}}})");
        setConfig("tokenCosts/unlockZoneGateCost", R"({"SerializedInt": {"Value": 50}})");
        for (int number = 1; number <= 10; ++number) {
            // Level 6, for example, becomes "levels/cairo/6": under that name it gets its goal,
            // and with "states/" before it an empty scene that can be entered.
            const std::string level = (number <= 5 ? "levels/paris/" : "levels/cairo/") + std::to_string(number);
            setContent("states/" + level, "{}");
            setConfig(level, R"({"TileGameModeDescription": {"NumberOfTilesToClear": 8}})");
        }
        // With one layout for both cities, N1 is level 1 in Paris and level 6 in Cairo, and N2 is
        // 2 or 7.
        for (const char* city : {PARIS, CAIRO}) setContent(city, MAP);
    }

    /// A rating prompt, as a plain closable dialog, that first comes after level 2 and then after every other level.
    void offerTheRatingPrompt() {
        // The count of 2 ends the series: shown after levels 2 and 4, the prompt does not come
        // after a later one.
        setConfig("rateMe/rateMeData", R"({"RateMeData": {"MinAppVersion": "0.1", "MinLevelForFirstDisplay": 2,
                                           "MinLevelsBetweenDisplay": 2, "MaxPopupDisplayCount": 2}})");
        setContent("objects/UI/rateMe/rateMeDialog", R"({"base": "objects/UI/common/closableDialog"})");
    }

    // Next links the nodes into the path the marker follows, and LastGate, without a Next, ends
    // it. Icons is a child of Land like the nodes and has no position of its own, so a marker in
    // it can be compared with a node directly. N2 and N4 lie right of the middle, 320, and the
    // other levels left of it.
    static constexpr char MAP[] = R"({
        "components": {"ProgressionMapComponent": {"FirstLevel": "N1", "ScrollView": "View", "PlayerIconNode": "Icons"}},
        "children": {"View": {
            "components": {"ScrollViewComponent": {"Content": "Land", "ContentSize": [640, 3000], "ViewSize": [640, 1136],
                                                   "Direction": 1, "Bounce": false}},
            "children": {"Land": {"children": {
                "Icons": {"zorder": 1},
                "N1": {"base": "objects/maps/progression/levelNode", "position": [100, 200],
                       "components": {"LevelNodeComponent": {"Next": "N2"}}},
                "N2": {"base": "objects/maps/progression/levelNode", "position": [500, 400],
                       "components": {"LevelNodeComponent": {"Next": "N3"}}},
                "N3": {"base": "objects/maps/progression/levelNode", "position": [100, 700],
                       "components": {"LevelNodeComponent": {"Next": "Gate"}}},
                "Gate": {"enableChildInheritance": true,
                    "base": "objects/maps/progression/zoneGate", "position": [320, 900],
                         "components": {"ZoneGateNodeComponent": {"Next": "N4", "ZoneGateID": "river", "StarsRequired": 6,
                                                                  "DynamicStarRequirementThreshold": 7}}},
                "N4": {"base": "objects/maps/progression/levelNode", "position": [500, 1100],
                       "components": {"LevelNodeComponent": {"Next": "N5"}}},
                "N5": {"base": "objects/maps/progression/levelNode", "position": [100, 1300],
                       "components": {"LevelNodeComponent": {"Next": "LastGate"}}},
                "LastGate": {"enableChildInheritance": true,
                    "base": "objects/maps/progression/zoneGate", "position": [320, 1500],
                             "components": {"ZoneGateNodeComponent": {"ZoneGateID": "border", "StarsRequired": 12}}}}}}}}})";

    // Names come back in path order, so a test can compare them with ElementsAre. A node added to
    // the layout must be added here too, and each name listed must carry a LinkedNodeComponent,
    // gates included.
    std::vector<std::string> enabledNodes() const {
        std::vector<std::string> enabled;
        for (const char* name : {"N1", "N2", "N3", "Gate", "N4", "N5", "LastGate"}) {
            if (get<engine::SceneObject>(name).getComponentDynamic<game::LinkedNodeComponent>()->isEnabled()) {
                enabled.push_back(name);
            }
        }
        return enabled;
    }

    // Takes the first child of Icons for the marker, so it may be called only when the map has put
    // one there.
    bool isMarkerAt(std::string_view node) const {
        return testing::Matches(support::IsNear(get(node).getPosition()))(
            get("Icons").getChildren().front()->getPosition());
    }

    static std::string highest(const char* city) { return progression().getHighestUnlockedLevelName(city); }

    // Call it through ASSERT_NO_FATAL_FAILURE, since the wait at its end can fail. It boots the
    // game itself, so a test must not boot first.
    void bootWithNewContentReady() {
        setResource("patcher.toc", "timestamp\t100\n");
        server.setVariant(engine::experiments::CONTENT_DORVENT, 2);
        server.setVariant(engine::experiments::CONTENT_UPDATE_DIALOG, 2);
        boot();
        // The patch's 200 is newer than the installed 100. It is published after the first boot,
        // so the restarted game is the one that finds it.
        server.publishPatch(200, {{"patch_version.txt", "v2"}});
        restart();
        ASSERT_TRUE(stepUntil([] { return engine::globals().getAssetManager().shouldDisplayContentUpdateDialog(); }));
    }
};

}  // namespace support
