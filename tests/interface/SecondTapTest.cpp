#include <functional>
#include <memory>

#include "engine/components/touch/TouchComponent.h"
#include "engine/components/ui/TextBoxComponent.h"
#include "engine/globals/StateManager.h"
#include "engine/utilities/conditionals/BaseConditional.h"
#include "game/levelState/gameboard/TileSelectionComponent.h"
#include "interface/HudTest.h"
#include "support/Recorder.h"

namespace support {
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
};

// A dialog over the board closes at the first tap of a double tap, as the out-of-moves offer does at "+5 Moves"; what
// it uncovers hears nothing of the second, whatever kind of listener that is. The same listener hears a later tap.
TEST_F(SecondTapTest, WhatTheFirstTapUncoveredHearsNothingOfTheSecond) {
    const stage::Vec2 finger = pointOf({1, 1});
    const std::string at = "[" + std::to_string(finger.x) + ", " + std::to_string(finger.y) + "]";
    const auto heardByPad = [this] {
        return countOf(get<SceneObject>("Under").getComponent<engine::TouchComponent>()->getTouchBeganInsideSignal());
    };
    const struct {
        const char* listener;
        std::string scene;  ///< What lies under the dialog, over the board; the board itself when empty.
        std::function<Count()> watch;
    } rows[] = {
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
    for (const auto& [listener, scene, watch] : rows) {
        SCOPED_TRACE(listener);
        skip(1s);
        const std::string below = states();
        if (!scene.empty()) pushScene(R"({"children": )" + scene + "}");
        const Count heard = watch();
        pushScene(R"({"children": {"Cover": {"position": )" + at + R"(, "components": {
            "TouchComponent": {"Bounds": {"CircleBounds": {"Radius": 60}}}, "PopStateButtonComponent": {}}}}})");

        tap(finger);
        ASSERT_FALSE(find("Cover")) << "the first tap closes the dialog";
        touchDown(finger);
        EXPECT_EQ(selectedLetters(), "") << "the word bar";
        touchUp(finger);
        EXPECT_EQ(heard(), 0) << "the second tap";
        skip(600ms);
        tap(finger);
        EXPECT_GT(heard(), 0) << "a later tap";

        while (states() != below) engine::globals().getStateManager().popState();
        step();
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
