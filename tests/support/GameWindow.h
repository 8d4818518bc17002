#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "stage/core/Color.h"
#include "support/Process.h"

namespace support {

/// A point of the upright 640 × 1136 window, from its top left.
struct WindowPoint {
    int x;
    int y;
};

/// Where the shipped content puts something on a new player's way into the first lesson, and its colours.
namespace shipped {

constexpr WindowPoint PLAY_ON_LANDING_PAGE{200, 855};
constexpr WindowPoint FIRST_LEVEL_ON_MAP{195, 935};
constexpr WindowPoint PLAY_IN_LEVEL_START{200, 805};
constexpr WindowPoint TUTORIAL_BUBBLE{540, 185};  ///< Below its text.
constexpr WindowPoint TAP_TO_CONTINUE{320, 1000};
constexpr WindowPoint LETTERS_OF_CAT[] = {{240, 675}, {320, 675}, {400, 675}};

constexpr stage::Color3 ORANGE_BUTTON{246, 150, 72};
constexpr stage::Color3 CORAL_NODE{230, 70, 70};
constexpr stage::Color3 GREEN_BUTTON{110, 192, 81};
/// The words "Tap to continue" on a lesson's card that a tap closes. They show the card as nothing else does: before
/// the level comes, its loading screen has a white cloud where the card's bubble will be.
constexpr stage::Color3 TAP_TO_CONTINUE_TEXT{51, 40, 79};

}  // namespace shipped

/// A colour that a point of the window is to show.
struct Sight {
    WindowPoint point;
    stage::Color3 color;
};

/// Whether a colour on the screen is that one, give or take what scaling and blending do to it.
bool looksLike(stage::Color4 seen, stage::Color3 expected);

/// The launcher's window on a virtual display, seen through the X server's screen and played with its mouse.
class GameWindow {
public:
    static constexpr std::chrono::milliseconds STEADY{600};  ///< Longer than a button's pop-in.

    GameWindow(const VirtualDisplay& display, std::string window);

    const std::string& id() const { return mWindow; }

    /// Takes the window's place on the screen again, after it has moved or turned.
    void follow();

    stage::Color4 colorAt(WindowPoint point) const;

    /// Whether the point comes to show that colour, or not, for a while, within that time: a screen that fades in
    /// passes through it.
    bool becomes(WindowPoint point, stage::Color3 color, bool shown, std::chrono::milliseconds patience);

    /// Which of the sights comes first to be shown for a while, within that time; none if none does.
    std::optional<std::size_t> firstToShow(std::span<const Sight> sights, std::chrono::milliseconds patience);

    /// The colour that `becomes` or `firstToShow` last saw.
    stage::Color4 lastSeen() const { return mSeen; }

    void click(WindowPoint point) const;
    /// Two clicks at the point, the second that long after the first.
    void doubleClick(WindowPoint point, std::chrono::milliseconds gap) const { clicks(point, 2, gap); }
    /// So many clicks at the point, each that long after the one before.
    void clicks(WindowPoint point, int count, std::chrono::milliseconds gap) const;

    /// Presses on the first point and glides through the others, half a tile at a time, still pressed.
    void glide(std::span<const WindowPoint> points) const;
    /// The same, that long after a click at a point.
    void clickAndGlide(WindowPoint click, std::chrono::milliseconds gap, std::span<const WindowPoint> points) const;
    void release() const;

private:
    std::string at(WindowPoint point) const;
    std::string glideActions(std::span<const WindowPoint> points) const;

    const VirtualDisplay& mDisplay;
    std::string mWindow;
    WindowPoint mOrigin{0, 0};  ///< The window's top left on the screen.
    stage::Color4 mSeen;
};

}  // namespace support
