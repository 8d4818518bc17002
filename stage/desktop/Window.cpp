#include "stage/desktop/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "stage/core/Log.h"
#include "stage/graphics/Renderer.h"
#include "stage/input/InputDispatcher.h"
#include "stage/scene/Director.h"

namespace stage {
namespace {

constexpr int MOUSE_FINGER = 0;
constexpr int QUARTERS = 4;
constexpr int STENCIL_BITS = 8;
constexpr int COLOR_BITS = 8;
constexpr int SMALLEST_SIDE = 160;

/// How far one notch of a mouse wheel drags what lies under the pointer, in window units.
constexpr float WHEEL_NOTCH = 80.0f;

/// Leaves room for the title bar and the desktop's panels.
constexpr float LARGEST_SHARE_OF_DISPLAY = 0.9f;

constexpr std::string_view OFFSCREEN_DRIVER = "offscreen";
constexpr std::string_view WAYLAND_DRIVER = "wayland";

InputDispatcher& input() { return Director::getInstance().getInput(); }

template <typename... Arguments>
void report(const std::function<void(Arguments...)>& handler, Arguments... arguments) {
    if (handler) handler(arguments...);
}

/// The bars beside the picture are off the device's screen, for a click and for the wheel.
bool isOnTheScreen(Vec2 location) { return Rect{{}, Director::getInstance().getVisibleSize()}.contains(location); }

void press(Vec2 location) {
    if (isOnTheScreen(location)) input().touchBegan(MOUSE_FINGER, location);
}

/// A compositor's socket lies in the runtime folder unless its path is given whole.
bool canReachWayland() {
    const char* const runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    const char* const socket = std::getenv("WAYLAND_DISPLAY");
    return (runtimeFolder != nullptr && *runtimeFolder != '\0') || (socket != nullptr && *socket == '/');
}

/// The video drivers in the order that SDL tries them, all but Wayland.
std::string driversButWayland() {
    std::string drivers;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
        const std::string_view driver = SDL_GetVideoDriver(index);
        if (driver == WAYLAND_DRIVER) continue;
        if (!drivers.empty()) drivers += ',';
        drivers += driver;
    }
    return drivers;
}

bool startVideo(bool headless) {
    // Signals are the Java runtime's business.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, OFFSCREEN_DRIVER.data(), SDL_HINT_OVERRIDE);

    const bool driverWasChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    // Asked for a compositor that cannot be there, Wayland's library writes its own line ahead of ours.
    if (!driverWasChosen && !canReachWayland()) SDL_SetHint(SDL_HINT_VIDEODRIVER, driversButWayland().c_str());
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!driverWasChosen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) return false;

    // Left to itself, SDL falls back to drawing where nobody can see it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!driverWasChosen && (driver == OFFSCREEN_DRIVER || driver == "dummy")) {
        SDL_SetError("there is no display. --headless plays off screen, and xvfb-run -a ./run gives a virtual display");
        return false;
    }
    return true;
}

void requestGles2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, COLOR_BITS);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, STENCIL_BITS);
}

/// The part of the display that panels leave free, if the system knows it.
std::optional<SDL_Rect> usableArea(int display) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || SDL_RectEmpty(&usable)) return std::nullopt;
    return usable;
}

/// The size itself, or the largest of the same shape that fits on the display.
Size fitToDisplay(Size size, int display) {
    const auto usable = usableArea(display);
    if (!usable) return size;

    const Size room = Size{static_cast<float>(usable->w), static_cast<float>(usable->h)} * LARGEST_SHARE_OF_DISPLAY;
    return size * std::min({1.0f, room.width / size.width, room.height / size.height});
}

/// Where a window of that size, with its frame, has its centre at `centre`, or as near as the usable area allows.
/// A frame too large for the area keeps its top left corner, and with it the title bar, inside.
SDL_Point placeInside(SDL_Point centre, SDL_Point size, const SDL_Rect& area, const SDL_Rect& frame) {
    const auto clamp = [](int wanted, int lowest, int highest) { return std::max(lowest, std::min(wanted, highest)); };
    return {clamp(centre.x - size.x / 2, area.x + frame.x, area.x + area.w - size.x - frame.w),
            clamp(centre.y - size.y / 2, area.y + frame.y, area.y + area.h - size.y - frame.h)};
}

/// The window manager's frame around the window: left and top as x and y, right and bottom as w and h.
SDL_Rect frameOf(SDL_Window* window) {
    SDL_Rect frame{};
    if (SDL_GetWindowBordersSize(window, &frame.y, &frame.x, &frame.h, &frame.w) != 0) return {};
    return frame;
}

std::optional<KeyCode> toKeyCode(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
            return KeyCode::Back;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Enter;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::unique_ptr<Window> Window::open(const Options& options) {
    std::unique_ptr<Window> window(new Window);
    if (window->create(options)) return window;

    log::error(std::string("Cannot open a window with OpenGL ES 2: ") + SDL_GetError());
    return nullptr;
}

bool Window::create(const Options& options) {
    mHeadless = options.headless;
    if (!startVideo(mHeadless)) return false;

    requestGles2();
    const Size size = mHeadless ? options.frameSize : fitToDisplay(options.frameSize, 0);
    const SDL_Point pixels{static_cast<int>(size.width), static_cast<int>(size.height)};
    // SDL would centre it on the whole display, where a panel may hide part of it.
    const auto area = mHeadless ? std::nullopt : usableArea(0);
    const SDL_Point position = area ? placeInside({area->x + area->w / 2, area->y + area->h / 2}, pixels, *area, {})
                                    : SDL_Point{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED};
    mWindow = SDL_CreateWindow(options.title.c_str(), position.x, position.y, pixels.x, pixels.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (mWindow == nullptr) return false;
    if (!mHeadless) SDL_SetWindowMinimumSize(mWindow, SMALLEST_SIDE, SMALLEST_SIDE);
    mGiven = currentPlace();
    mWanted = mGiven.withSides(static_cast<int>(options.frameSize.width), static_cast<int>(options.frameSize.height));

    mContext = SDL_GL_CreateContext(mWindow);
    if (mContext == nullptr) return false;

    SDL_GL_SetSwapInterval(0);
    updateSurface();
    return true;
}

Window::~Window() {
    if (mContext != nullptr) {
        // Textures that were kept for the frame must go while their context exists.
        RefCounted::releaseFrameReferences();
        Director::getInstance().getRenderer().setSurface(std::nullopt);
        SDL_GL_DeleteContext(mContext);
    }
    if (mWindow != nullptr) SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (mHeadless) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

void Window::present() { SDL_GL_SwapWindow(mWindow); }

void Window::setQuarterTurns(int quarterTurns) {
    const int previous = std::exchange(mQuarterTurns, (quarterTurns % QUARTERS + QUARTERS) % QUARTERS);

    // The window turns with the picture where it can. An off-screen buffer cannot change its size.
    const bool isFixed = mHeadless || (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_MAXIMIZED) != 0;
    if (previous % 2 != mQuarterTurns % 2 && !isFixed) turnWindow();
    updateSurface();
}

void Window::turnWindow() {
    const int display = SDL_GetWindowDisplayIndex(mWindow);
    if (currentPlace() != mGiven) mWanted = currentPlace();
    mWanted = mWanted.withSides(mWanted.height, mWanted.width);
    const SDL_Point centre{mWanted.x + mWanted.width / 2, mWanted.y + mWanted.height / 2};

    const Size after = fitToDisplay({static_cast<float>(mWanted.width), static_cast<float>(mWanted.height)}, display);
    const SDL_Point pixels{static_cast<int>(after.width), static_cast<int>(after.height)};
    SDL_SetWindowSize(mWindow, pixels.x, pixels.y);

    // Turned about its corner, a window near the edge of the display would reach over it.
    if (const auto area = usableArea(display)) {
        const SDL_Point position = placeInside(centre, pixels, *area, frameOf(mWindow));
        SDL_SetWindowPosition(mWindow, position.x, position.y);
    }
    mGiven = currentPlace();
}

Window::Place Window::currentPlace() const {
    Place place;
    SDL_GetWindowPosition(mWindow, &place.x, &place.y);
    SDL_GetWindowSize(mWindow, &place.width, &place.height);
    return place;
}

void Window::setKeepScreenOn(bool keepOn) { keepOn ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void Window::updateSurface() {
    Surface surface{.quarterTurns = mQuarterTurns};
    SDL_GL_GetDrawableSize(mWindow, &surface.width, &surface.height);
    Director::getInstance().getRenderer().setSurface(surface);
}

void Window::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) handle(event);
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            report(mEvents.onCloseRequested);
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) press(toWorld(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            input().touchMoved(MOUSE_FINGER, toWorld(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                input().touchEnded(MOUSE_FINGER, toWorld(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEWHEEL:
            handleWheel(event.wheel);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event.key);
            break;
        case SDL_TEXTINPUT:
            input().textTyped(event.text.text);
            break;
        default:
            break;
    }
}

void Window::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            updateSurface();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            report(mEvents.onFocusChanged, true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            input().cancelTouches();
            report(mEvents.onFocusChanged, false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!std::exchange(mMinimized, true)) report(mEvents.onMinimizedChanged, true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (std::exchange(mMinimized, false)) report(mEvents.onMinimizedChanged, false);
            break;
        default:
            break;
    }
}

void Window::handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode symbol = event.keysym.sym;
    const bool pressed = event.state == SDL_PRESSED;
    const bool typing = input().getTextFocus() != nullptr;
    if (event.repeat != 0 && !(typing && symbol == SDLK_BACKSPACE)) return;

    if (const auto key = toKeyCode(symbol)) {
        pressed ? input().keyPressed(*key) : input().keyReleased(*key);
    } else if (pressed && !typing && (symbol == SDLK_LEFT || symbol == SDLK_RIGHT)) {
        const int step = symbol == SDLK_RIGHT ? 1 : QUARTERS - 1;
        report(mEvents.onTurnRequested, (mQuarterTurns + step) % QUARTERS);
    }
}

// A turn away from the player brings what lies above into view, as a finger drawn down the screen does, and a turn to
// the right what lies to the right. The window's picture may be turned, so the drag is taken along the monitor.
void Window::handleWheel(const SDL_MouseWheelEvent& event) {
    const float sign = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    const auto x = static_cast<float>(event.mouseX);
    const auto y = static_cast<float>(event.mouseY);
    const Vec2 location = toWorld(x, y);
    const Vec2 end = toWorld(x - sign * event.preciseX * WHEEL_NOTCH, y + sign * event.preciseY * WHEEL_NOTCH);
    if (isOnTheScreen(location)) input().wheelTurned(location, end - location);
}

Vec2 Window::toWorld(float x, float y) const {
    // The pointer counts in window units, which on a dense display are not pixels.
    Surface surface{.quarterTurns = mQuarterTurns};
    SDL_GetWindowSize(mWindow, &surface.width, &surface.height);
    const Vec2 fromBottomLeft{x, static_cast<float>(surface.height) - y};
    return surface.getWorldToPixels(Director::getInstance().getVisibleSize()).inverse().apply(fromBottomLeft);
}

}  // namespace stage
