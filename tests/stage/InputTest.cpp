#include <SDL.h>

#include "stage/graphics/Renderer.h"
#include "stage/input/InputDispatcher.h"
#include "stage/scene/Layer.h"
#include "support/Stage.h"

namespace stage {
namespace {

using namespace support;
using namespace testing;

class InputTest : public StageTest {
protected:
    InputTest() : StageTest({100, 200}) {}

    /// A child of `parent` that claims every touch and writes its name for each event: "a+ a~ a- ".
    TouchListener* listen(const std::string& name, Node* parent, int zOrder = 0) {
        auto* listener = make<TouchListener>();
        listener->onBegan = [this, name](Touch*) { return heard += name + "+ ", true; };
        listener->onMoved = [this, name](Touch*) { heard += name + "~ "; };
        listener->onEnded = [this, name](Touch*) { heard += name + "- "; };
        listener->onCancelled = [this, name](Touch*) { heard += name + "! "; };
        auto* node = make<Node>();
        node->addListener(listener);
        parent->addChild(node, zOrder);
        return listener;
    }

    KeyListener* listenToKeys(const std::string& name) {
        auto* listener = make<KeyListener>();
        listener->onPressed = [this, name](KeyCode key) { heard += name + "+" + std::to_string(int(key)) + " "; };
        listener->onReleased = [this, name](KeyCode key) { heard += name + "-" + std::to_string(int(key)) + " "; };
        add()->addListener(listener);
        return listener;
    }

    std::string told() { return std::exchange(heard, {}); }

    std::string heard;
    Node* scene = director.getRunningScene();
    InputDispatcher& input = director.getInput();
};

TEST_F(InputTest, TouchesGoFrontToBackAndASwallowingRootComesAfterAllOfItsTree) {
    listen("covered", scene);
    auto* root = listen("root", scene);
    root->swallowsTouches = true;
    listen("behind", root->getNode(), -1);
    Node* panel = listen("panel", root->getNode())->getNode();
    listen("shadow", panel, -1);
    listen("hidden", panel)->getNode()->setVisible(false);
    listen("top", root->getNode(), 5);

    touchDown({});
    EXPECT_EQ(told(), "top+ hidden+ panel+ shadow+ behind+ root+ ");
    touchUp({});
    EXPECT_EQ(told(), "top- hidden- panel- shadow- behind- root- ");

    root->onBegan = [](Touch*) { return false; };
    root->getNode()->removeAllChildren();
    // Not the second tap of a double tap, whose first the covered listener did not hear.
    input.forgetLastTap();
    touchDown({});
    touchMove({});
    input.cancelTouches();
    touchUp({});
    EXPECT_EQ(told(), "covered+ covered~ covered! ");
}

TEST_F(InputTest, ListenersMayComeAndGoDuringADispatch) {
    auto* detached = listen("detached", scene);
    auto* removed = listen("removed", scene);
    auto* front = listen("front", scene);
    front->onBegan = [&](Touch*) {
        detached->detach();
        listen("new", scene, -1);
        return true;
    };
    front->onMoved = [&](Touch*) {
        removed->getNode()->removeFromParent();
        front->getNode()->removeFromParent();
    };
    touchDown({});
    touchMove({});
    step();
    touchUp({});
    EXPECT_EQ(told(), "removed+ ");
}

// A quick touch on what a closing dialog uncovered reaches it only once it strays; what those listeners do then may
// cancel it, and each that took it by then must hear that it ended.
TEST_F(InputTest, ATouchThatReachesWhatADialogUncoveredLateIsCancelledLikeAnyOther) {
    struct Case {
        const char* cancelling;  ///< "first+" cancels as it takes the touch, "first~" as it hears it move.
        const char* told;
    };
    for (const Case& row :
         {Case{"first+", "first+ first! "}, Case{"first~", "first+ second+ first~ first! second! "}}) {
        SCOPED_TRACE(row.cancelling);
        scene->removeAllChildren();
        input.forgetLastTap();
        listen("second", scene);
        auto* first = listen("first", scene);
        const std::string cancelling = row.cancelling;
        if (cancelling == "first+") {
            first->onBegan = [&](Touch*) {
                heard += "first+ ";
                input.cancelTouches();
                return true;
            };
        } else {
            first->onMoved = [&](Touch*) {
                heard += "first~ ";
                input.cancelTouches();
            };
        }
        auto* dialog = listen("dialog", scene, 1);
        dialog->swallowsTouches = true;
        dialog->onEnded = [&](Touch*) { dialog->getNode()->removeFromParent(); };
        tapAt({});
        told();

        touchDown({});
        touchMove({0, 60});
        touchMove({0, 80});
        touchUp({0, 80});
        EXPECT_EQ(told(), row.told);
    }
}

TEST_F(InputTest, ListenersSurviveRemovalWithCleanUpButNotTheirNode) {
    const Ref<TouchListener> listener = listen("pooled", scene);
    Ref<Node> node = listener->getNode();
    node->removeFromParent();
    step();
    tapAt({});
    scene->addChild(node);
    // Not the second tap of a double tap, whose first the listener did not hear out of the scene.
    input.forgetLastTap();
    tapAt({});
    EXPECT_EQ(told(), "pooled+ pooled- ");

    node->removeFromParent();
    node.reset();
    step();
    EXPECT_EQ(listener->getNode(), nullptr);
}

TEST_F(InputTest, AWheelGoesFrontToBackToTheFirstShownListenerThatTakesIt) {
    const auto hearWheel = [this](TouchListener* listener, const std::string& name, bool takes) {
        listener->onWheel = [this, name, takes](Vec2 location, Vec2 drag) {
            heard += name + "@" + std::to_string(int(location.y)) + "~" + std::to_string(int(drag.y)) + " ";
            return takes;
        };
    };
    hearWheel(listen("behind", scene), "behind", true);
    auto* declining = listen("declining", scene);
    hearWheel(declining, "declining", false);
    auto* hidden = listen("hidden", scene);
    hearWheel(hidden, "hidden", true);
    hidden->getNode()->setVisible(false);
    listen("deaf", scene);

    turnWheel({10, 20}, {0, -80});
    EXPECT_EQ(told(), "declining@20~-80 behind@20~-80 ") << "and it is no touch";

    hearWheel(declining, "declining", true);
    declining->setEnabled(false);
    turnWheel({10, 20}, {0, 40});
    declining->setEnabled(true);
    turnWheel({10, 20}, {0, 40});
    EXPECT_EQ(told(), "behind@20~40 declining@20~40 ");
}

TEST_F(InputTest, EachFingerIsOneObjectThatRemembersItsPath) {
    std::vector<Ref<Touch>> began;
    std::vector<Ref<Touch>> moved;
    auto* listener = listen("pad", scene);
    listener->onBegan = [&](Touch* touch) { return began.emplace_back(touch), true; };
    listener->onMoved = [&](Touch* touch) { moved.emplace_back(touch); };

    touchDown({10, 10}, 0);
    touchDown({90, 90}, 1);
    touchMove({20, 30}, 0);
    touchMove({80, 80}, 1);
    touchMove({30, 50}, 0);
    EXPECT_THAT(moved, ElementsAre(began[0], began[1], began[0]));
    EXPECT_EQ(began[0]->getStartLocation(), (Vec2{10, 10}));
    EXPECT_EQ(began[0]->getPreviousLocation(), (Vec2{20, 30}));
    EXPECT_EQ(began[0]->getLocationInView(), (Vec2{30, 150}));
    EXPECT_EQ(began[1]->getStartLocationInView(), (Vec2{90, 110}));
}

TEST_F(InputTest, TheKeyThatUncoversAScreenDoesNotReachIt) {
    auto* screen = listenToKeys("screen");
    screen->setEnabled(false);
    auto* dialog = listenToKeys("dialog");
    dialog->onReleased = [&](KeyCode) {
        dialog->detach();
        screen->setEnabled(true);
    };
    hitKey(KeyCode::Back);
    hitKey(KeyCode::Back);
    EXPECT_EQ(told(), "dialog+6 screen+6 screen-6 ");
}

TEST_F(InputTest, AFocusedFieldTakesTheTypingAndTheKeyThatClosesIt) {
    struct Field final : TextReceiver {
        void onTextTyped(std::string_view utf8) override { text += utf8; }
        void onEditingKey(KeyCode) override { Director::getInstance().getInput().setTextFocus(nullptr); }
        void onTextFocusLost() override { text += "."; }
        std::string text;
    } field;
    listenToKeys("screen");

    input.setTextFocus(&field);
    input.textTyped("é");
    hitKey(KeyCode::Back);
    input.textTyped("lost");
    EXPECT_EQ(field.text, "é.");
    EXPECT_EQ(told(), "");
}

TEST_F(InputTest, AccelerationArrivesOnlyWhileSwitchedOnAndListenedTo) {
    std::vector<double> readings;
    auto* listener = make<AccelerationListener>();
    listener->onAcceleration = [&](const Acceleration& reading) { readings.push_back(reading.x); };
    input.addAccelerationListener(listener);
    input.accelerated({1, 0, 0});
    input.setAccelerometerEnabled(true);
    input.accelerated({2, 0, 0});
    input.removeAccelerationListener(listener);
    input.accelerated({3, 0, 0});
    EXPECT_THAT(readings, ElementsAre(2));
}

class WindowTest : public InputTest {
protected:
    WindowTest() { window.pollEvents(); }

    void send(SDL_Event event) {
        SDL_PushEvent(&event);
        window.pollEvents();
    }

    void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.type = type;
        event.button.x = x;
        event.button.y = y;
        if (type != SDL_MOUSEMOTION) event.button.button = button;
        send(event);
    }

    void key(SDL_Keycode symbol, Uint8 state = SDL_PRESSED, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = state == SDL_PRESSED ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = state;
        event.key.repeat = repeat;
        event.key.keysym.sym = symbol;
        send(event);
    }

    void windowEvent(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(id);
        send(event);
    }

    Window& window = openWindow();
};

TEST_F(WindowTest, ThePointerHitsWhatIsDrawnUnderItHoweverThePictureIsTurned) {
    add<ColorLayer>(Color4{0, 0, 255})->setScale(3);
    auto* marker = add<ColorLayer>(Color4{255, 0, 0});
    marker->setContentSize({20, 20});
    marker->setPosition(10, 170);
    Vec2 touched;
    listen("pad", scene)->onBegan = [&](Touch* touch) { return touched = touch->getLocation(), false; };

    const std::pair<int, int> markerPixels[] = {{20, 20}, {90, 85}, {80, 180}, {10, 115}};
    for (int turns = 0; turns < 4; ++turns) {
        SCOPED_TRACE(turns);
        window.setQuarterTurns(turns);
        const auto [x, y] = markerPixels[turns];
        const Image picture = director.capture();
        EXPECT_THAT(picture.at(x, y), LooksLike({255, 0, 0}));
        touched = {};
        mouse(SDL_MOUSEBUTTONDOWN, x, y);
        EXPECT_THAT(touched, IsNear({20, 180}));

        const bool hasBars = turns % 2 == 1;
        EXPECT_THAT(picture.at(50, 195), LooksLike(hasBars ? BLACK : Color3{0, 0, 255}));
        touched = {};
        mouse(SDL_MOUSEBUTTONDOWN, 50, 195);
        EXPECT_EQ(touched == Vec2{}, hasBars);
    }
}

// A turn away from the player drags what lies under the pointer down the monitor, and a turn to the right drags it to
// the left, in whichever way the picture is turned and however small the window shows it.
TEST_F(WindowTest, AWheelDragsWhatLiesUnderThePointerAlongTheMonitor) {
    Vec2 at;
    Vec2 dragged;
    listen("pad", scene)->onWheel = [&](Vec2 location, Vec2 drag) { return at = location, dragged = drag, true; };
    const auto turnWheel = [&](int x, int y, float right, float away, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.mouseX = x;
        event.wheel.mouseY = y;
        event.wheel.preciseX = right;
        event.wheel.preciseY = away;
        event.wheel.direction = direction;
        at = dragged = {};
        send(event);
    };

    struct Case {
        int quarterTurns;
        float right;
        float away;
        Uint32 direction;
        Vec2 drag;
    };
    const Case cases[] = {
        {0, 0, 1, SDL_MOUSEWHEEL_NORMAL, {0, -80}}, {0, 0, -0.5f, SDL_MOUSEWHEEL_NORMAL, {0, 40}},
        {0, 1, 0, SDL_MOUSEWHEEL_NORMAL, {-80, 0}}, {0, 0, 1, SDL_MOUSEWHEEL_FLIPPED, {0, 80}},
        {1, 0, 1, SDL_MOUSEWHEEL_NORMAL, {160, 0}}, {3, 0, 1, SDL_MOUSEWHEEL_NORMAL, {-160, 0}},
    };
    const std::pair<int, int> pointerOn20And180[] = {{20, 20}, {90, 85}, {80, 180}, {10, 115}};
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.quarterTurns << " turns, " << row.right << " right, " << row.away
                                        << " away, direction " << row.direction);
        window.setQuarterTurns(row.quarterTurns);
        const auto [x, y] = pointerOn20And180[row.quarterTurns];
        turnWheel(x, y, row.right, row.away, row.direction);
        EXPECT_THAT(at, IsNear({20, 180}));
        EXPECT_THAT(dragged, IsNear(row.drag));
    }
    window.setQuarterTurns(1);
    turnWheel(50, 195, 0, 1);
    EXPECT_EQ(dragged, Vec2{}) << "the bars beside the picture are off the screen";
    EXPECT_EQ(told(), "") << "a wheel is no touch";
}

TEST_F(WindowTest, TheLeftButtonIsAFingerThatLosingFocusLifts) {
    listen("pad", scene);
    mouse(SDL_MOUSEMOTION, 5, 5);
    mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEBUTTONDOWN, 5, 5);
    mouse(SDL_MOUSEMOTION, 9, 9);
    mouse(SDL_MOUSEBUTTONUP, 9, 9);
    mouse(SDL_MOUSEBUTTONDOWN, 5, 5);
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(told(), "pad+ pad~ pad- pad+ pad! ");
}

TEST_F(WindowTest, KeysAndWindowChangesReachThePlatform) {
    listenToKeys("game");
    window.setEvents({.onCloseRequested = [&] { heard += "close "; },
                      .onFocusChanged = [&](bool focused) { heard += focused ? "focus " : "blur "; },
                      .onMinimizedChanged = [&](bool minimized) { heard += minimized ? "hidden " : "shown "; },
                      .onTurnRequested = [&](int turns) { heard += "turn" + std::to_string(turns) + " "; }});

    key(SDLK_ESCAPE);
    key(SDLK_ESCAPE, SDL_PRESSED, 1);
    key(SDLK_ESCAPE, SDL_RELEASED);
    key(SDLK_LEFT);
    key(SDLK_LEFT, SDL_RELEASED);
    key(SDLK_RIGHT);
    EXPECT_EQ(told(), "game+6 game-6 turn3 turn1 ");

    for (const auto id : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
                          SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        windowEvent(id);
    }
    send({.type = SDL_QUIT});
    EXPECT_EQ(told(), "blur hidden shown focus close ");
}

TEST_F(InputTest, WithoutADisplayThereIsNoWindowAndOneClearLine) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    EXPECT_EQ(Window::open({.title = "Game"}), nullptr);
    EXPECT_THAT(loggedLines(), ElementsAre(HasSubstr("Cannot open a window")));
}

}  // namespace
}  // namespace stage
