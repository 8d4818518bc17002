#include <functional>
#include <memory>

#include "engine/components/touch/TouchComponent.h"
#include "engine/components/ui/TextBoxComponent.h"
#include "engine/components/ui/scroll/TableViewComponent.h"
#include "engine/globals/StateManager.h"
#include "engine/utilities/conditionals/BaseConditional.h"
#include "game/levelState/gameboard/TileSelectionComponent.h"
#include "interface/HudTest.h"
#include "support/Recorder.h"
#include "support/TableRows.h"

namespace support {

REGISTER_SERIALIZED_TYPE(TableRows);

namespace {

using namespace std::chrono_literals;
using engine::SceneObject;

class SecondTapTest : public HudTest {
protected:
    void SetUp() override {
        startLevel({"CATS", "DOGS", "BIRD"});
        waitForIdle();
        stepSeconds(0.7f);
    }

    /// How many times what a row watches has heard a touch so far.
    using Count = std::function<int()>;

    template <typename... Args>
    static Count countOf(const engine::SignalDispatcher<Args...>& signal) {
        auto heard = std::make_shared<Recorder<Args...>>(signal);
        return [heard] { return heard->count(); };
    }

    /// A kind of listener that may lie under a dialog, over the board.
    struct Under {
        const char* listener;
        std::string scene;  ///< What lies under the dialog, over the board; the board itself when empty.
        std::function<Count()> watch;
    };

    /// One of each kind, under the finger.
    std::vector<Under> whatMayLieUnder(stage::Vec2 finger) {
        const std::string at = "[" + std::to_string(finger.x) + ", " + std::to_string(finger.y) + "]";
        const auto heardByPad = [this] {
            return countOf(
                get<SceneObject>("Under").getComponent<engine::TouchComponent>()->getTouchBeganInsideSignal());
        };
        return {
            {"the board's tiles", "",
             [this] { return countOf(component<game::TileSelectionComponent>().getTileAddedSignal()); }},
            {"a text field",
             R"({"Under": {"position": [)" + std::to_string(finger.x - 150) + ", " + std::to_string(finger.y) +
                 R"(], "components": {"TextBoxComponent": {}}}})",
             [this] {
                 return countOf(
                     get<SceneObject>("Under").getComponent<engine::TextBoxComponent>()->getEditingBeganSignal());
             }},
            {"a touch component",
             R"({"Under": {"position": )" + at +
                 R"(, "components": {"TouchComponent": {"Bounds": {"CircleBounds": {"Radius": 60}}}}}})",
             heardByPad},
            {"a list's row",
             R"({"Under": {"position": [)" + std::to_string(finger.x - 150) + ", " + std::to_string(finger.y - 75) +
                 R"(], "components": {"TableViewComponent": {
                     "DataSource": {"TableRows": {"Count": 3}}, "Size": [300, 150]}}}})",
             [this] {
                 const auto* const table = get<SceneObject>("Under").getComponent<engine::TableViewComponent>();
                 const auto* const rows = static_cast<const TableRows*>(table->getDataSource());
                 return [rows] { return static_cast<int>(rows->taps.size()); };
             }},
            {"a lesson's tap-anywhere card",
             R"({"Under": {"components": {"RemoveOnTapAnywhereTutorialStepEndCondition": {}}}})",
             [this] {
                 return countOf(
                     get<SceneObject>("Under").getComponentDynamic<engine::BaseConditional>()->getConditionMetSignal());
             }},
            {"a listener of a node's own", R"({"Under": {"position": )" + at + "}}",
             [this] {
                 auto began = std::make_shared<int>(0);
                 auto* const listener = stage::make<stage::TouchListener>();
                 listener->onBegan = [began](stage::Touch*) { return ++*began > 0; };
                 get("Under").addListener(listener);
                 return [began] { return *began; };
             }},
        };
    }

    /// A dialog that closes at a tap on the finger.
    void pushDialogAt(stage::Vec2 finger) {
        const std::string at = "[" + std::to_string(finger.x) + ", " + std::to_string(finger.y) + "]";
        pushScene(R"({"children": {"Cover": {"position": )" + at + R"(, "components": {
            "TouchComponent": {"Bounds": {"CircleBounds": {"Radius": 60}}}, "PopStateButtonComponent": {}}}}})");
    }

    void popDownTo(const std::string& below) {
        while (states() != below) engine::globals().getStateManager().popState();
        step();
    }
};

// A dialog over the board closes at the first tap of a double tap, as the out-of-moves offer does at "+5 Moves"; what
// it uncovers hears nothing of the second, whatever kind of listener that is. The same listener hears a later tap.
TEST_F(SecondTapTest, WhatTheFirstTapUncoveredHearsNothingOfTheSecond) {
    const stage::Vec2 finger = pointOf({1, 1});
    for (const auto& [listener, scene, watch] : whatMayLieUnder(finger)) {
        SCOPED_TRACE(listener);
        skip(1s);
        const std::string below = states();
        if (!scene.empty()) pushScene(R"({"children": )" + scene + "}");
        const Count heard = watch();
        pushDialogAt(finger);

        tap(finger);
        ASSERT_FALSE(find("Cover")) << "the first tap closes the dialog";
        touchDown(finger);
        EXPECT_EQ(selectedLetters(), "") << "the word bar";
        touchUp(finger);
        EXPECT_EQ(heard(), 0) << "the second tap";
        skip(600ms);
        tap(finger);
        EXPECT_GT(heard(), 0) << "a later tap";

        popDownTo(below);
    }
}

// A quick double, triple or quadruple click on a dialog that closes at the first, each click pressed and lifted within
// a frame and the next two frames later: the dialog closes once, and what it uncovered hears none of the later clicks
// of the run, though the second already finds it uncovered.
TEST_F(SecondTapTest, WhatTheFirstClickOfAQuickRunUncoveredHearsNoneOfTheLaterClicks) {
    constexpr int FRAMES_BETWEEN_CLICKS = 2;
    const stage::Vec2 finger = pointOf({1, 1});
    for (const auto& [listener, scene, watch] : whatMayLieUnder(finger)) {
        for (const int clicks : {2, 3, 4}) {
            SCOPED_TRACE(std::string(listener) + ", " + std::to_string(clicks) + " clicks");
            skip(1s);
            const std::string below = states();
            if (!scene.empty()) pushScene(R"({"children": )" + scene + "}");
            const std::string uncovered = states();
            const Count heard = watch();
            pushDialogAt(finger);

            for (int click = 0; click < clicks; ++click) {
                support::touchDown(finger);
                support::touchUp(finger);
                step(FRAMES_BETWEEN_CLICKS);
            }
            step();
            EXPECT_EQ(states(), uncovered) << "the dialog closes once";
            EXPECT_EQ(heard(), 0);
            skip(600ms);
            tap(finger);
            EXPECT_GT(heard(), 0) << "a later tap";

            popDownTo(below);
        }
    }
}

// A player may tap a tile, and then swipe a word from it at once: the board heard the first tap, so it takes the
// second.
TEST_F(SecondTapTest, ATapOnTheBoardAndAQuickSwipeFromThereSpellTheWord) {
    const Path cat = findPath("CAT");
    tap(pointOf(cat.front()));
    playPath(cat);
    EXPECT_THAT(playedWords(), testing::ElementsAre("CAT"));
}

}  // namespace
}  // namespace support
