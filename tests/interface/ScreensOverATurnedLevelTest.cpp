#include <filesystem>
#include <functional>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "engine/components/rendering/DisplayNodes.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/components/ui/mfs/MFSStateParameters.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/SerializedFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/orientationManager/OrientationManager.h"
#include "engine/scenesCore/SceneState.h"
#include "game/UI/RotateOnDeviceOrientationChangeComponent.h"
#include "game/UI/levelState/LevelWonDialogComponent.h"
#include "game/configData/BaseLoseEndConditionDialogData.h"
#include "game/configData/PowerUpItem.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/levelState/LevelStateParameters.h"
#include "game/mapState/LevelStartDialogStateParameters.h"
#include "stage/scene/Director.h"
#include "stage/text/Label.h"
#include "support/Folders.h"
#include "support/LevelTest.h"
#include "support/Upright.h"

namespace support {
namespace {

namespace fs = std::filesystem;
using game::Direction;
using testing::Gt;
using testing::IsEmpty;

constexpr char DIALOGS[] = "states/UI";
constexpr char SENT_DIALOG[] = "states/UI/requests/requestSentDialog";
constexpr char NO_INTERNET_DIALOG[] = "states/UI/payments/noInternetDialog";

/// The scenes of that folder that never open over a level.
const std::set<std::string> NEVER_OVER_A_LEVEL = {
    "states/UI/initialization/initializationState",  // the game's start
    "states/UI/initialization/landingPageState",     // what the start leads to, with every other screen closed
    "states/UI/maps/progression/zoneGateDialog",     // about a gate, which only the map shows
};

/// A screen whose objects are anchored to the window keep their places there as the screen turns as a whole, so that
/// they lie off the turned screen: the map's list of cities, which only the map opens.
const std::set<std::string> ANCHORED_TO_THE_WINDOW = {"states/UI/maps/citySelector"};

/// Every other scene under the folder of dialogs, by the name that opens it, so that one added later has its row too.
std::vector<std::string> dialogStates() {
    const fs::path content = buildFolder() / "resources/data/content";
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(content / DIALOGS)) {
        if (entry.path().extension() != ".json") continue;
        std::string name = entry.path().lexically_relative(content).replace_extension().generic_string();
        if (!NEVER_OVER_A_LEVEL.contains(name)) names.push_back(std::move(name));
    }
    std::ranges::sort(names);
    return names;
}

/// What the game hands a dialog that needs to know more than its scene, as it opens it from a level.
using Preparation = std::function<void(engine::SceneState& dialog, game::LevelStatusManagerComponent& level)>;

const std::map<std::string, Preparation> PREPARATIONS = {
    {"states/UI/levels/levelSettingsDialog",
     [](engine::SceneState& dialog, game::LevelStatusManagerComponent& level) {
         dialog.setSceneStateParameters(std::make_shared<game::LevelSettingsStateParameters>(&level));
     }},
    {"states/UI/levels/levelWonDialog",
     [](engine::SceneState& dialog, game::LevelStatusManagerComponent& level) {
         dialog.getRoot()->getComponent<game::LevelWonDialogComponent>()->setLevelStatusManager(&level);
     }},
    {"states/UI/levels/loseEndConditionDialog",
     [](engine::SceneState& dialog, game::LevelStatusManagerComponent& level) {
         std::shared_ptr offer =
             engine::globals().getSerializedFactory().createSerializedObject<game::BaseLoseEndConditionDialogData>(
                 "configData/dialogs/outOfMovesDialogData");
         offer->setLevelStatusManager(&level);
         dialog.setSceneStateParameters(std::make_shared<game::LoseEndConditionStateParameters>(offer));
     }},
    {"states/UI/maps/progression/levelStartDialog",
     [](engine::SceneState& dialog, game::LevelStatusManagerComponent&) {
         dialog.setSceneStateParameters(
             std::make_shared<game::LevelStartDialogStateParameters>("states/levels/paris/1", false));
     }},
    {"states/UI/powerups/purchasePowerUpDialog",
     [](engine::SceneState& dialog, game::LevelStatusManagerComponent&) {
         const auto* hammer = dynamic_cast<const game::PowerUpItem*>(
             game::gameGlobals().getItemManager().getItem("items/powerUps/HammerPowerUp"));
         dialog.setSceneStateParameters(std::make_shared<game::PurchasePowerUpDialogStateParameters>(hammer, false));
     }},
    {"states/UI/requests/mfs",
     [](engine::SceneState& dialog, game::LevelStatusManagerComponent&) {
         dialog.setSceneStateParameters(
             engine::globals().getSerializedFactory().createSerializedObject<engine::MFSStateParameters>(
                 "configData/mfs/livesMfsParameters"));
     }},
};

/// The texts of a screen that lie outside every object that turns itself with the device, when one does: such a screen
/// turns by those objects alone, and a text beside them would stay as it stands.
std::vector<std::string> textsBesideWhatTurns(const stage::Node& root) {
    bool turnsItself = false;
    std::vector<std::string> beside;
    const std::function<void(const stage::Node&, bool)> visit = [&](const stage::Node& node, bool isTurned) {
        const auto* const object = dynamic_cast<const engine::SceneObject*>(&node);
        const auto* const turning =
            object ? object->getComponent<game::RotateOnDeviceOrientationChangeComponent>() : nullptr;
        if (turning && turning->followsTheDevice()) turnsItself = isTurned = true;
        if (!isTurned && dynamic_cast<const stage::Label*>(&node)) {
            beside.push_back(node.getParent() ? node.getParent()->getName() : node.getName());
        }
        for (const auto& child : node.getChildren()) visit(*child, isTurned);
    };
    visit(root, false);
    return turnsItself ? beside : std::vector<std::string>();
}

class ScreensOverATurnedLevelTest : public LevelTest {
protected:
    /// Opens the dialog as the game would, over whatever is open.
    std::shared_ptr<engine::SceneState> open(const std::string& name) {
        const auto dialog = engine::globals().getSceneFactory().createSceneState(name);
        if (const auto preparation = PREPARATIONS.find(name); preparation != PREPARATIONS.end()) {
            preparation->second(*dialog, status());
        }
        engine::globals().getStateManager().pushState(dialog);
        step();
        return dialog;
    }

    static void close(const std::shared_ptr<engine::IState>& state) {
        engine::globals().getStateManager().removeState(state);
    }

    /// The buttons of the state, shown and switched on, that do not lie wholly on the screen. Whatever covers the
    /// whole screen, as a dialog's backdrop that takes the touches around its card, is no button.
    static std::vector<std::string> buttonsOffTheScreen(const engine::SceneState& state) {
        const stage::Rect screen{{}, stage::Director::getInstance().getVisibleSize()};
        std::vector<std::string> off;
        const std::function<void(const stage::Node&)> visit = [&](const stage::Node& node) {
            if (!node.isVisible()) return;
            const auto* const object = dynamic_cast<const engine::SceneObject*>(&node);
            const auto* const touch = object ? object->getComponent<engine::TouchComponent>() : nullptr;
            const stage::Node* const image = object ? engine::findImageNode(*object) : nullptr;
            if (touch && touch->isEnabled() && image) {
                const stage::Rect box = boxOnScreen(*image);
                if (!holds(box, screen) && !holds(screen, box)) off.push_back(object->getName());
            }
            for (const auto& child : node.getChildren()) visit(*child);
        };
        visit(*state.getRoot());
        return off;
    }

    /// The smallest upright box on the screen that holds the node's content, however it is turned.
    static stage::Rect boxOnScreen(const stage::Node& node) {
        const stage::Size size = node.getContentSize();
        const auto corner = [&](float x, float y) { return node.convertToWorldSpace({x, y}); };
        return stage::Rect::spanning(corner(0, 0), corner(size.width, size.height))
            .united(stage::Rect::spanning(corner(size.width, 0), corner(0, size.height)));
    }

    static bool holds(const stage::Rect& outer, const stage::Rect& inner) {
        return outer.contains(inner.origin) && outer.contains({inner.maxX(), inner.maxY()});
    }

    /// Where the node's content lies on the screen, as its lower left and upper right corners.
    static std::pair<stage::Vec2, stage::Vec2> placeOnScreen(const stage::Node& node) {
        const stage::Size size = node.getContentSize();
        return {node.convertToWorldSpace({0, 0}), node.convertToWorldSpace({size.width, size.height})};
    }
};

// The level follows the device, and the window turns with it, under whatever opens over the level: a screen that stood
// upright in the window would lie on its side for the player.
TEST_F(ScreensOverATurnedLevelTest, EveryDialogOpensUprightForTheDeviceOverATurnedLevel) {
    unlockTilt();
    startLevel({"CATS", "DOGS"});
    for (const Direction gravity : {Direction::Right, Direction::Left, Direction::Up}) {
        tilt(gravity);
        for (const std::string& dialog : dialogStates()) {
            SCOPED_TRACE(dialog + " with gravity " + std::to_string(static_cast<int>(gravity)));
            const auto state = open(dialog);
            step();
            const TextAngles texts = readTexts(*state);
            EXPECT_THAT(texts.read, Gt(0)) << "nothing to read";
            EXPECT_THAT(texts.askew, IsEmpty());
            if (!ANCHORED_TO_THE_WINDOW.contains(dialog)) {
                EXPECT_THAT(texts.outside, IsEmpty());
                EXPECT_THAT(buttonsOffTheScreen(*state), IsEmpty());
            }
            if (gravity == Direction::Right) {
                stepSeconds(0.5f);
                screenshot("over-a-turned-level-" + fs::path(dialog).filename().string());
            }
            engine::globals().getStateManager().removeState(state);
            step();
        }
    }
}

// A screen that turns by a card of its own turns nothing else: whatever it has to read must stand on that card.
TEST_F(ScreensOverATurnedLevelTest, AScreenThatTurnsByItsOwnCardHoldsEveryTextOnIt) {
    boot();
    for (const std::string& dialog : dialogStates()) {
        const auto state = engine::globals().getSceneFactory().createSceneState(dialog);
        EXPECT_THAT(textsBesideWhatTurns(*state->getRoot()), IsEmpty()) << dialog;
    }
}

// A card whose turning is switched off leaves the screen to turn as a whole, as if it had nothing of its own.
TEST_F(ScreensOverATurnedLevelTest, AScreenWhoseOnlyTurningPartIsOffTurnsAsAWhole) {
    unlockTilt();
    startLevel({"CATS", "DOGS"});
    tilt(Direction::Right);
    const auto screen = pushScene(R"({"children": {"Card": {"position": [320, 568], "components": {
        "RotateOnDeviceOrientationChangeComponent": {"ShouldIgnoreExperiment": true, "IsEnabled": false}},
        "children": {"Note": {"base": "objects/UI/common/boldText",
            "components": {"LabelComponent": {"Text": "One moment..."}}}}}}})");
    step();
    const TextAngles texts = readTexts(*screen);
    EXPECT_THAT(texts.read, Gt(0));
    EXPECT_THAT(texts.askew, IsEmpty());
}

// A screen keeps what it was given over a level when it opens again, from a pool or as the loading transition opens
// itself again over the next screen; wherever the window no longer follows the device, it must stand as it was made.
TEST_F(ScreensOverATurnedLevelTest, AScreenThatTurnedOverALevelStandsAsMadeWhereNothingTurns) {
    unlockTilt();
    startLevel({"CATS", "DOGS"});
    tilt(Direction::Right);
    const auto sent = open(SENT_DIALOG);
    ASSERT_NE(angleOnScreen(*sent->getRoot()), 0.0f);
    close(sent);
    // The game stops following the device while it is still turned.
    close(engine::globals().getStateManager().getCurrentState());
    pushState("states/maps/progression/paris");

    const auto made = open(SENT_DIALOG);
    const auto card = placeOnScreen(get("Dialog"));
    const auto backdrop = placeOnScreen(get("Backdrop"));
    close(made);
    step();

    const auto checkAsMade = [&](const std::string& where) {
        SCOPED_TRACE(where);
        engine::globals().getStateManager().pushState(sent);
        step();
        EXPECT_EQ(angleOnScreen(*sent->getRoot()), 0.0f);
        EXPECT_EQ(sent->getRoot()->getScale(), 1.0f);
        EXPECT_EQ(placeOnScreen(get("Dialog")), card);
        EXPECT_EQ(placeOnScreen(get("Backdrop")), backdrop);
        EXPECT_THAT(readTexts(*sent).askew, IsEmpty());
        close(sent);
        step();
    };
    checkAsMade("over the map");
    startLevel({"CATS", "DOGS"}, R"({"LevelStatusManagerComponent": {"TiltEnabled": false}})");
    turnDevice(Direction::Left);
    checkAsMade("over a level that does not tilt");
}

// A button is tapped where the player sees it: on a screen turned over a level, that is away from where it stands
// upright, nearer the middle and a quarter turn round it.
TEST_F(ScreensOverATurnedLevelTest, AButtonOfATurnedScreenTakesTheTapWhereItIsDrawn) {
    unlockTilt();
    startLevel({"CATS", "DOGS"});
    const auto upright = open(NO_INTERNET_DIALOG);
    stepSeconds(0.5f);
    const stage::Vec2 uprightButton = centerOf("OkButton");
    close(upright);
    step();

    tilt(Direction::Right);
    const auto turned = open(NO_INTERNET_DIALOG);
    stepSeconds(0.5f);
    const float angle = engine::globals().getOrientationManager().getScreenRotationAngle();
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    const stage::Size screen = stage::Director::getInstance().getVisibleSize();
    const stage::Vec2 middle{screen.width / 2, screen.height / 2};
    const stage::Vec2 fromMiddle = (uprightButton - middle) * (screen.width / screen.height);
    // Clockwise, as the screen turns.
    const stage::Vec2 drawn =
        middle + stage::Vec2{fromMiddle.x * std::cos(radians) + fromMiddle.y * std::sin(radians),
                             -fromMiddle.x * std::sin(radians) + fromMiddle.y * std::cos(radians)};
    ASSERT_GT((drawn - uprightButton).length(), 50.0f);
    tap(drawn);
    EXPECT_TRUE(stepUntil([&] { return !turned->getRoot()->isRunning(); }, 2.0f)) << states();
}

}  // namespace
}  // namespace support
