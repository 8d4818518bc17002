#pragma once

#include <functional>
#include <memory>
#include <string>

#include "stage/scene/View.h"

struct SDL_Window;
union SDL_Event;
struct SDL_WindowEvent;
struct SDL_KeyboardEvent;
struct SDL_MouseWheelEvent;

namespace stage {

/// A desktop window that stands in for a phone's screen: the mouse is a finger, its wheel drags lists and maps, and
/// Escape the back key.
/// Resizing scales the picture; the frame that the game sees keeps its size. Game thread only.
///
///     window->pollEvents();
///     if (director.runFrame()) window->present();
class Window {
public:
    struct Options {
        std::string title;
        Size frameSize = View::DEFAULT_FRAME_SIZE;
        bool headless = false;  ///< Draws off screen at exactly the frame size, and needs no display.
    };

    /// What the platform has to act on; called from `pollEvents`. Any may be left empty.
    struct Events {
        std::function<void()> onCloseRequested;
        std::function<void(bool focused)> onFocusChanged;
        std::function<void(bool minimized)> onMinimizedChanged;

        /// An arrow key asks for this number of quarter turns. Answer with `setQuarterTurns`, or ignore it.
        std::function<void(int quarterTurns)> onTurnRequested;
    };

    /// Makes the window's GL context current and hands the director's renderer its surface.
    /// Null, with one log line, when there is no display or no GL.
    static std::unique_ptr<Window> open(const Options& options);

    /// Call `Director::shutDown` first, so that textures and programs go while their context exists.
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void setEvents(Events events) { mEvents = std::move(events); }

    /// Hands waiting touches, keys and text to the director's input dispatcher, and the rest to the events.
    void pollEvents();

    /// Shows what the director has drawn. It does not wait for the monitor; the caller paces the frames.
    void present();

    /// How far the picture is turned clockwise, 0 to 3; this is also the display rotation that the game expects.
    void setQuarterTurns(int quarterTurns);

    void setKeepScreenOn(bool keepOn);

private:
    Window() = default;

    bool create(const Options& options);

    /// A window's top left corner and size, in window units.
    struct Place {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;

        /// The place of these sides around the same centre.
        Place withSides(int newWidth, int newHeight) const {
            return {x + width / 2 - newWidth / 2, y + height / 2 - newHeight / 2, newWidth, newHeight};
        }
        bool operator==(const Place&) const = default;
    };

    /// Swaps the window's sides, keeping its centre where the display's usable area allows.
    void turnWindow();
    Place currentPlace() const;
    void updateSurface();
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleWheel(const SDL_MouseWheelEvent& event);
    Vec2 toWorld(float x, float y) const;

    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
    Events mEvents;
    int mQuarterTurns = 0;
    bool mHeadless = false;
    bool mMinimized = false;

    // A turn may shrink the window or push it in from an edge. The turn back starts again from where the window
    // would have been without that, so that it comes back to its place, unless the player has moved or resized it.
    Place mGiven;   ///< Where the window was last put.
    Place mWanted;  ///< Where it would have gone, had the display's usable area had room.
};

}  // namespace stage
