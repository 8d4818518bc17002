#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "journeys/WindowJourney.h"
#include "stage/graphics/Image.h"
#include "support/GameWindow.h"

using namespace support;

namespace {

/// A turn of the wheel away from the player, and towards them, as xdotool's buttons name them.
constexpr int WHEEL_AWAY = 4;
constexpr int WHEEL_TOWARDS = 5;
/// How far a notch drags the map in the upright window.
constexpr int NOTCH = 80;

/// The Windmill's button on a new player's map, and the bubble below it once open: white from 50 to 230 below the
/// button, from 80 to 560 across, except where its text is.
constexpr WindowPoint WINDMILL{137, 784};
constexpr int BUBBLE_TOP = 50;
constexpr int BUBBLE_BOTTOM = 230;
constexpr int CLEAR_OF_TEXT = 540;  ///< Across, where no line of the bubble's text reaches.
constexpr stage::Color3 BADGE_BLUE{99, 157, 224};
constexpr stage::Color3 BUBBLE_WHITE{255, 255, 255};

/// The map of a new player in the real window, turned by the wheel and dragged by the mouse.
class MapWindowJourneyTest : public WindowJourney {
protected:
    void openMap() {
        waitFor(shipped::PLAY_ON_LANDING_PAGE, shipped::ORANGE_BUTTON);
        screen->click(shipped::PLAY_ON_LANDING_PAGE);
        waitFor(shipped::FIRST_LEVEL_ON_MAP, shipped::CORAL_NODE);
    }

    void turnWheel(WindowPoint over, int button, int notches = 1) const {
        const VirtualDisplay::Place place = display.placeOf(window);
        display.perform("mousemove " + std::to_string(place.x + over.x) + " " + std::to_string(place.y + over.y) +
                        " click --repeat " + std::to_string(notches) + " --delay 50 " + std::to_string(button));
    }

    /// The first row, from `top` down to `bottom`, at which the window shows the colour across `x`.
    std::optional<int> firstRowShowing(stage::Color3 color, int x, int top, int bottom) const {
        const VirtualDisplay::Place place = display.placeOf(window);
        const stage::Image whole = display.picture();
        for (int y = top; y <= bottom; ++y) {
            if (looksLike(whole.at(place.x + x, place.y + y), color)) return y;
        }
        return std::nullopt;
    }
};

TEST_F(MapWindowJourneyTest, TheWheelScrollsTheMapUnderThePointer) {
    openMap();
    turnWheel({320, 600}, WHEEL_AWAY);
    const WindowPoint firstLevelMoved{shipped::FIRST_LEVEL_ON_MAP.x, shipped::FIRST_LEVEL_ON_MAP.y + NOTCH};
    waitFor(firstLevelMoved, shipped::CORAL_NODE);
    turnWheel({320, 600}, WHEEL_AWAY, 3);
    waitFor(firstLevelMoved, shipped::CORAL_NODE, false);
    look("wheel-map");

    turnWheel({320, 600}, WHEEL_TOWARDS, 4);
    waitFor(shipped::FIRST_LEVEL_ON_MAP, shipped::CORAL_NODE);
}

// Dragged down the window and held there before the button comes up, the map stays where the mouse left it.
TEST_F(MapWindowJourneyTest, AMapHeldStillBeforeItIsLetGoStaysWhereItWasLeft) {
    openMap();
    std::vector<WindowPoint> path;
    for (int y = 560; y <= 760; y += 20) path.push_back({320, y});
    screen->glide(path);
    const int x = shipped::FIRST_LEVEL_ON_MAP.x;
    const std::optional<int> held = firstRowShowing(shipped::CORAL_NODE, x, shipped::FIRST_LEVEL_ON_MAP.y - 20, 1136);
    ASSERT_TRUE(held);
    ASSERT_GT(*held, shipped::FIRST_LEVEL_ON_MAP.y) << "the map has followed the mouse down";
    // Showing the same for a while, the map has stood still under the held button.
    waitFor({x, *held + 10}, shipped::CORAL_NODE);

    screen->release();
    waitFor({x, *held + 10}, shipped::CORAL_NODE);
    look("held-map");
    const std::optional<int> left = firstRowShowing(shipped::CORAL_NODE, x, shipped::FIRST_LEVEL_ON_MAP.y - 20, 1136);
    ASSERT_TRUE(left);
    EXPECT_NEAR(*left, *held, 2) << "the map glided on";
}

TEST_F(MapWindowJourneyTest, ADraggedMapKeepsAnOpenBubbleBesideItsLandmark) {
    openMap();
    screen->click(WINDMILL);
    waitFor({CLEAR_OF_TEXT, WINDMILL.y + BUBBLE_TOP + 20}, BUBBLE_WHITE);
    const std::optional<int> badge = firstRowShowing(BADGE_BLUE, WINDMILL.x, WINDMILL.y - 40, WINDMILL.y + 40);
    ASSERT_TRUE(badge);

    // Down the window, in small steps, and still at the end, so that the map hardly glides on.
    std::vector<WindowPoint> path;
    for (int y = 800; y <= 900; y += 10) path.push_back({320, y});
    path.push_back({320, 901});
    screen->glide(path);
    screen->release();
    waitFor({CLEAR_OF_TEXT, WINDMILL.y + BUBBLE_TOP + 20}, BUBBLE_WHITE, false);

    const std::optional<int> moved = firstRowShowing(BADGE_BLUE, WINDMILL.x, *badge + 40, *badge + 140);
    ASSERT_TRUE(moved) << "the map has moved the Windmill down";
    look("bubble-dragged");
    EXPECT_TRUE(looksLike(screen->colorAt({CLEAR_OF_TEXT, *moved + BUBBLE_BOTTOM - 20}), BUBBLE_WHITE))
        << "the bubble has come along, " << *moved - *badge << " down";
}

}  // namespace
