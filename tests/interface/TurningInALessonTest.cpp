#include <string>
#include <vector>

#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/StringUtilities.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/tutorial/ConstrainGameboardInteractionComponent.h"
#include "game/levelState/tutorial/TutorialComponent.h"
#include "game/levelState/tutorial/TutorialStepComponent.h"
#include "stage/files/Files.h"
#include "stage/graphics/Renderer.h"
#include "stage/scene/Director.h"
#include "support/Campaign.h"
#include "support/Folders.h"
#include "support/Json.h"
#include "support/LevelTest.h"
#include "support/Player.h"
#include "support/Upright.h"

namespace game {
namespace {

using testing::Gt;
using testing::IsEmpty;

constexpr int RIGHT = 1;  ///< Quarter turns of the device, clockwise.
constexpr float QUARTER = 90.0f;

/// How many quarter turns clockwise the picture stands in the window.
int windowTurns() { return stage::Director::getInstance().getRenderer().getSurface()->quarterTurns; }

std::string fileNameOf(const std::string& card) {
    using engine::StringUtilities;
    return StringUtilities::replaceAllSymbols(StringUtilities::replaceAllSymbols(card, "/", "-"), " ", "-");
}

/// The shipped levels that teach something, in the order of the campaign, with the steps of their lessons.
std::vector<std::pair<std::string, Json::Value>> levelsWithALesson() {
    std::vector<std::pair<std::string, Json::Value>> levels;
    for (const auto& [number, level] : support::campaignLevels()) {
        const auto text =
            stage::files::readText((support::buildFolder() / "resources/data/content" / (level + ".json")).string());
        const Json::Value lesson = support::parseJson(text.value())["components"]["TutorialComponent"];
        if (!lesson.isNull()) levels.emplace_back(level, lesson["TutorialSteps"]);
    }
    return levels;
}

/// A player who presses an arrow while a lesson's card is up, in each level that tilts.
class TurningInALessonTest : public support::LevelTest {
protected:
    /// Opens the level as the game would, and tells whether it tilts once its lesson has let go.
    bool openTilting(const std::string& level) {
        buildLevel(support::parseJson(R"({"base": ")" + level + R"("})"), level);
        const bool tilts = status().isTiltEnabled();
        showLevel();
        waitForBoard();
        return tilts;
    }

    bool isLessonOver() const { return component<TutorialComponent>().isTutorialOver(); }

    /// The step whose card is up and waits for the player, or null.
    engine::SceneObject* stepWaiting() const {
        engine::SceneObject* const step = player.findTutorialStep();
        const auto* const steps = step ? step->getComponent<TutorialStepComponent>() : nullptr;
        return steps && steps->isInState<TutorialStepComponent::InStepState>() ? step : nullptr;
    }

    /// The level's texts that do not read upright in the window, as the window stands now.
    std::vector<std::string> askewInTheWindow() const {
        const auto level = engine::globals().getStateManager().getCurrentSceneState();
        const support::TextAngles texts = support::readTexts(*level, -QUARTER * static_cast<float>(windowTurns()));
        EXPECT_THAT(texts.read, Gt(0)) << "nothing to read";
        return texts.askew;
    }

    mutable support::Player player{*this};
};

// A lesson holds the tilt, and with it the window: the board, the HUD and the lesson are drawn at one angle, as the
// window stands, whether or not the arrow turned them all.
TEST_F(TurningInALessonTest, AnArrowOnALessonsCardLeavesTheWindowAndTheLevelAtOneAngle) {
    int cards = 0;
    for (const auto& [level, steps] : levelsWithALesson()) {
        if (!openTilting(level)) continue;
        while (!isLessonOver()) {
            if (!stepUntil([&] { return stepWaiting() || isLessonOver(); })) FAIL() << level << " waits for nothing";
            if (isLessonOver()) break;
            const std::string card = level + " " + stepWaiting()->getName();
            SCOPED_TRACE(card);
            ++cards;
            turn(RIGHT);
            stepSeconds(1.0f);
            screenshot("lesson-turned-" + fileNameOf(card));
            EXPECT_THAT(askewInTheWindow(), IsEmpty()) << "the window stands at " << windowTurns() << " quarters";

            turn(0);
            waitForBoard();
            stepSeconds(1.0f);
            if (!player.takeTurn()) break;
        }
    }
    EXPECT_THAT(cards, Gt(10)) << "the lessons of the levels that tilt";
}

// A lesson stops following the device as it holds the tilt, which leaves the window upright: that is where the board
// stands only until a step has let the tilt go and the player has turned it.
TEST_F(TurningInALessonTest, NoLessonHoldsTheTiltAgainOnceAStepHasLetItGo) {
    boot();
    for (const auto& [level, steps] : levelsWithALesson()) {
        bool isLetGo = false;
        for (const Json::Value& step : steps) {
            const auto* const object = engine::globals().getSceneFactory().createSceneObject(step.asString());
            const auto* const constraint = object->getComponent<ConstrainGameboardInteractionComponent>();
            if (!constraint) continue;
            const bool holds = constraint->membersToJson()["IsTiltConstrained"].asBool();
            EXPECT_FALSE(holds && isLetGo) << level << ": " << step.asString() << " holds the tilt again";
            isLetGo = isLetGo || !holds;
        }
    }
}

}  // namespace
}  // namespace game
