/*
 * Watches and operates a game window on a virtual display. Points are relative to the window, and
 * the origin added to them is read only by `follow`, which has to be called again once the window
 * has moved. The waits poll single pixels until a sight has held for `STEADY`, and each gesture is
 * sent as one string of pointer commands.
 */
#include "support/GameWindow.h"

#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

namespace support {
namespace {

using Clock = std::chrono::steady_clock;

// Applies to each channel by itself: an expected 200 accepts 160 to 240. Alpha is not compared.
constexpr int TOLERANCE = 40;
constexpr std::chrono::milliseconds POLL{100};

}  // namespace

bool looksLike(stage::Color4 seen, stage::Color3 expected) {
    return std::abs(seen.r - expected.r) <= TOLERANCE && std::abs(seen.g - expected.g) <= TOLERANCE &&
           std::abs(seen.b - expected.b) <= TOLERANCE;
}

GameWindow::GameWindow(const VirtualDisplay& display, std::string window)
    : mDisplay(display), mWindow(std::move(window)) {
    follow();
}

void GameWindow::follow() {
    const VirtualDisplay::Place place = mDisplay.placeOf(mWindow);
    mOrigin = {place.x, place.y};
}

stage::Color4 GameWindow::colorAt(WindowPoint point) const {
    return mDisplay.colorAt(mOrigin.x + point.x, mOrigin.y + point.y);
}

bool GameWindow::becomes(WindowPoint point, stage::Color3 color, bool shown, std::chrono::milliseconds patience) {
    const auto deadline = Clock::now() + patience;
    // The start of the current unbroken stretch; each look that goes against `shown` moves it to
    // now. The patience has to be longer than `STEADY`, or no stretch can grow long enough.
    auto since = Clock::now();
    while (Clock::now() < deadline) {
        mSeen = colorAt(point);
        if (looksLike(mSeen, color) != shown) since = Clock::now();
        if (Clock::now() - since >= STEADY) return true;
        std::this_thread::sleep_for(POLL);
    }
    return false;
}

std::optional<std::size_t> GameWindow::firstToShow(std::span<const Sight> sights, std::chrono::milliseconds patience) {
    const auto deadline = Clock::now() + patience;
    // Each sight has a stretch of its own. If several are due in the same pass the lowest index
    // wins, so the order of the sights is their priority.
    std::vector<Clock::time_point> since(sights.size(), Clock::now());
    while (Clock::now() < deadline) {
        for (std::size_t index = 0; index < sights.size(); ++index) {
            mSeen = colorAt(sights[index].point);
            if (!looksLike(mSeen, sights[index].color)) since[index] = Clock::now();
            if (Clock::now() - since[index] >= STEADY) return index;
        }
        std::this_thread::sleep_for(POLL);
    }
    return std::nullopt;
}

std::string GameWindow::at(WindowPoint point) const {
    return std::to_string(mOrigin.x + point.x) + " " + std::to_string(mOrigin.y + point.y);
}

void GameWindow::click(WindowPoint point) const { mDisplay.perform("mousemove " + at(point) + " click 1"); }

void GameWindow::clicks(WindowPoint point, int count, std::chrono::milliseconds gap) const {
    mDisplay.perform("mousemove " + at(point) + " click --repeat " + std::to_string(count) + " --delay " +
                     std::to_string(gap.count()) + " 1");
}

// Leaves the button held down at the last point, until `release`.
void GameWindow::glide(std::span<const WindowPoint> points) const { mDisplay.perform(glideActions(points)); }

// One command, so that the gap is not stretched by starting another.
void GameWindow::clickAndGlide(WindowPoint click, std::chrono::milliseconds gap,
                               std::span<const WindowPoint> points) const {
    // The gap is written in seconds, so 250 ms becomes 0.250000.
    mDisplay.perform("mousemove " + at(click) + " click 1 sleep " + std::to_string(gap.count() / 1000.0) + " " +
                     glideActions(points));
}

std::string GameWindow::glideActions(std::span<const WindowPoint> points) const {
    std::string actions = "mousemove " + at(points.front()) + " mousedown 1 sleep 0.1";
    for (std::size_t index = 1; index < points.size(); ++index) {
        const WindowPoint from = points[index - 1];
        const WindowPoint to = points[index];
        // Each leg is made in two moves: from (0, 0) to (100, 40) the pointer stops at (50, 20)
        // and then at the end.
        for (const float share : {0.5f, 1.0f}) {
            const WindowPoint step{static_cast<int>(std::lround(from.x + (to.x - from.x) * share)),
                                   static_cast<int>(std::lround(from.y + (to.y - from.y) * share))};
            actions += " mousemove " + at(step) + " sleep 0.05";
        }
    }
    return actions;
}

void GameWindow::release() const { mDisplay.perform("mouseup 1"); }

}  // namespace support
