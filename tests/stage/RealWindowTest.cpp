#include "stage/desktop/Window.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <thread>

#include "stage/input/Listeners.h"
#include "stage/scene/Director.h"
#include "stage/scene/Node.h"
#include "support/Process.h"

using namespace stage;
using testing::ElementsAre;

namespace {

/// Opens windows on `display` from now on.
void useDisplay(const support::VirtualDisplay& display) {
    setenv("DISPLAY", display.name().c_str(), true);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
}

/// A real window on a real X server, moved to the corner so that the pointer's coordinates are the window's.
class RealWindowTest : public testing::Test {
protected:
    void SetUp() override {
        useDisplay(display);
        director.setView(View("Test", {200, 400}));
        window = Window::open({.title = "Probe", .frameSize = {200, 400}});
        ASSERT_TRUE(window);
        window->setEvents({.onCloseRequested = {},
                           .onFocusChanged = {},
                           .onMinimizedChanged = {},
                           .onTurnRequested = [this](int turns) { heard.push_back("turn " + std::to_string(turns)); }});
        listen();
        display.perform("search --sync --name Probe windowmove --sync %1 0 0 windowfocus --sync %1");
    }

    void TearDown() override {
        director.shutDown();
        window.reset();
    }

    /// Acts, and gives all that is heard up to an event beginning with `last`.
    std::vector<std::string> perform(const std::string& actions, const std::string& last) {
        display.perform(actions);
        for (int tries = 0; tries < 3000 && (heard.empty() || !heard.back().starts_with(last)); ++tries) {
            window->pollEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::exchange(heard, {});
    }

    support::VirtualDisplay display;
    Director& director = Director::getInstance();
    std::unique_ptr<Window> window;

private:
    void listen() {
        const auto note = [this](const std::string& what, Touch* touch) {
            const Vec2 at = touch->getLocation();
            heard.push_back(what + " " + std::to_string(std::lround(at.x)) + "," + std::to_string(std::lround(at.y)));
            return true;
        };
        auto* touches = make<TouchListener>();
        touches->onBegan = std::bind_front(note, "down");
        touches->onMoved = std::bind_front(note, "move");
        touches->onEnded = std::bind_front(note, "up");
        auto* keys = make<KeyListener>();
        keys->onReleased = [this](KeyCode key) { heard.push_back("key " + std::to_string(static_cast<int>(key))); };

        auto* scene = make<Node>();
        scene->addListener(touches);
        scene->addListener(keys);
        director.runScene(scene);
    }

    std::vector<std::string> heard;
};

TEST_F(RealWindowTest, TakesAClickADragAndKeys) {
    EXPECT_THAT(perform("mousemove 50 100 click 1", "up"), ElementsAre("down 50,300", "up 50,300"));
    EXPECT_THAT(perform("mousemove 10 390 mousedown 1 mousemove 150 200 mouseup 1", "up"),
                ElementsAre("down 10,10", "move 150,200", "up 150,200"));
    EXPECT_THAT(perform("key Escape key Left", "turn"), ElementsAre("key 6", "turn 3"));
}

TEST_F(RealWindowTest, MapsThePointerBackThroughResizingAndTurning) {
    // Twice the size, with a bar of 100 on each side, which is not part of the screen.
    EXPECT_THAT(perform("search --name Probe windowsize --sync %1 600 800 mousemove 50 400 click 1 "
                        "mousemove 200 200 click 1",
                        "up"),
                ElementsAre("down 50,300", "up 50,300"));

    // Turned clockwise, the picture's bottom left corner is at the window's top left.
    window->setQuarterTurns(1);
    EXPECT_THAT(
        perform("search --name Probe windowsize --sync %1 400 200 windowmove %1 0 0 mousemove 30 20 click 1", "up"),
        ElementsAre("down 20,30", "up 20,30"));
}

using Place = support::VirtualDisplay::Place;

bool isInside(const Place& window, const Place& area) {
    return window.x >= area.x && window.y >= area.y && window.x + window.width <= area.x + area.width &&
           window.y + window.height <= area.y + area.height;
}

/// Twice the distance from the screen's top left to the window's centre, which stays whole.
std::pair<int, int> doubledCentre(const Place& window) {
    return {2 * window.x + window.width, 2 * window.y + window.height};
}

std::string describe(const Place& place) {
    return std::to_string(place.width) + "x" + std::to_string(place.height) + " at " + std::to_string(place.x) + "," +
           std::to_string(place.y);
}

/// Where the window believes itself to be, from what it has heard of the X server so far.
Place heardPlace() {
    SDL_Window* const window = SDL_GL_GetCurrentWindow();
    Place place;
    SDL_GetWindowPosition(window, &place.x, &place.y);
    SDL_GetWindowSize(window, &place.width, &place.height);
    return place;
}

/// Lets the window hear what the X server has done to it, as the game's frames would, until it knows where the
/// server has put it.
testing::AssertionResult hearTheServer(Window& window, const support::VirtualDisplay& display, const std::string& id) {
    constexpr auto PATIENCE = std::chrono::seconds(5);
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    for (;;) {
        window.pollEvents();
        const Place server = display.placeOf(id);
        const Place heard = heardPlace();
        if (heard == server) return testing::AssertionSuccess();
        if (std::chrono::steady_clock::now() > deadline) {
            return testing::AssertionFailure()
                   << "the window thinks itself " << describe(heard) << " where it is " << describe(server);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void move(const support::VirtualDisplay& display, const std::string& window, const Place& to) {
    display.perform("windowmove --sync " + window + " " + std::to_string(to.x) + " " + std::to_string(to.y));
}

/// A phone-shaped window on a display whose panels leave `usableArea` free, and its X window's id.
std::pair<std::unique_ptr<Window>, std::string> openPhoneWindow(const support::VirtualDisplay& display,
                                                                const Place& usableArea) {
    useDisplay(display);
    display.setUsableArea(usableArea);
    Director::getInstance().setView(View("Test", {640, 1136}));
    auto window = Window::open({.title = "Probe", .frameSize = {640, 1136}});
    if (!window) return {};
    return {std::move(window), display.perform("search --sync --name Probe")};
}

TEST(TurningWindowTest, KeepsItsCentreWhereItCanAndStaysInsideTheUsableArea) {
    // Narrower than a phone's screen is long, so a window that turns about its corner reaches over the side.
    const support::VirtualDisplay display(1280, 1400);
    const struct {
        std::string name;
        Place usableArea;
        std::optional<Place> movedTo;  ///< Where the player drags the window before turning; its size is ignored.
        bool keepsCentre;
    } cases[] = {
        {"where it opens", {0, 0, 1280, 1400}, std::nullopt, true},
        {"at the right edge", {0, 0, 1280, 1400}, Place{620, 100}, false},
        {"beside a dock that takes half the screen", {400, 0, 880, 1400}, std::nullopt, true},
        {"above a tall panel", {0, 0, 1280, 1000}, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [window, id] = openPhoneWindow(display, c.usableArea);
        ASSERT_TRUE(window);
        if (c.movedTo) move(display, id, *c.movedTo);
        const Place upright = display.placeOf(id);
        EXPECT_TRUE(c.movedTo || isInside(upright, c.usableArea)) << "opens at " << upright.x << "," << upright.y;

        window->setQuarterTurns(1);
        const Place turned = display.placeOf(id);
        EXPECT_GT(turned.width, turned.height);
        EXPECT_TRUE(isInside(turned, c.usableArea))
            << "turns to " << turned.x << "," << turned.y << " " << turned.width << "x" << turned.height;
        if (c.keepsCentre) {
            EXPECT_NEAR(doubledCentre(turned).first, doubledCentre(upright).first, 1);
            EXPECT_NEAR(doubledCentre(turned).second, doubledCentre(upright).second, 1);
        }

        window->setQuarterTurns(2);
        EXPECT_TRUE(isInside(display.placeOf(id), c.usableArea)) << "turned back";

        Director::getInstance().shutDown();
    }
}

TEST(TurningWindowTest, TurnsBackToThePlaceAndSizeItHadUnlessThePlayerMovedIt) {
    const support::VirtualDisplay display(1280, 1400);
    const struct {
        std::string name;
        Place usableArea;
        std::optional<Place> movedTo;        ///< Where the player drags the window before turning.
        std::optional<Place> movedTurnedTo;  ///< Where the player drags it once it has turned.
    } cases[] = {
        {"pushed in from the right edge", {0, 0, 1280, 1400}, Place{620, 100}, std::nullopt},
        {"shrunk on a display narrower than the window is long", {0, 0, 1000, 1400}, std::nullopt, std::nullopt},
        {"moved by the player while turned", {0, 0, 1280, 1400}, std::nullopt, Place{40, 400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [window, id] = openPhoneWindow(display, c.usableArea);
        ASSERT_TRUE(window);
        if (c.movedTo) move(display, id, *c.movedTo);
        ASSERT_TRUE(hearTheServer(*window, display, id));
        const Place upright = display.placeOf(id);

        window->setQuarterTurns(1);
        if (c.movedTurnedTo) move(display, id, *c.movedTurnedTo);
        ASSERT_TRUE(hearTheServer(*window, display, id));
        const Place turned = display.placeOf(id);

        window->setQuarterTurns(2);
        const Place back = display.placeOf(id);
        EXPECT_TRUE(back.width == upright.width && back.height == upright.height)
            << describe(upright) << " turns back to " << describe(back);
        if (c.movedTurnedTo) {
            EXPECT_NEAR(doubledCentre(back).first, doubledCentre(turned).first, 1);
            EXPECT_NEAR(doubledCentre(back).second, doubledCentre(turned).second, 1);
        } else {
            EXPECT_TRUE(back.x == upright.x && back.y == upright.y)
                << describe(upright) << " turns to " << describe(turned) << " and back to " << describe(back);
        }

        Director::getInstance().shutDown();
    }
}

}  // namespace
