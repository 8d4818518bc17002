/*
 * Builds, applies and reverses affine maps, with quarter turns taken from a table so that no
 * rounding tilts them.
 */
#include "stage/core/Transform.h"

#include <array>

namespace stage {
namespace {

constexpr float QUARTER_TURN = 90.0f;
constexpr float FAR_AWAY = 1e15f;

/// Where the x axis points after a clockwise turn.
Vec2 turnedXAxis(float degrees) {
    if (degrees == 0.0f) return {1.0f, 0.0f};

    const float quarters = std::fmod(degrees / QUARTER_TURN, 4.0f);
    // For -90 degrees the remainder is -1, and adding 4 makes it index 3, the axis pointing up;
    // 450 degrees gives 1, as 90 does.
    if (quarters == std::floor(quarters)) {
        constexpr std::array<Vec2, 4> EXACT{{{1.0f, 0.0f}, {0.0f, -1.0f}, {-1.0f, 0.0f}, {0.0f, 1.0f}}};
        return EXACT[static_cast<std::size_t>(quarters + 4.0f) % EXACT.size()];
    }
    return {std::cos(toRadians(degrees)), -std::sin(toRadians(degrees))};
}

}  // namespace

Transform Transform::compose(Vec2 position, float clockwiseDegrees, Vec2 scale) {
    const Vec2 right = turnedXAxis(clockwiseDegrees);
    const Vec2 up{-right.y, right.x};
    return {right * scale.x, up * scale.y, position};
}

Rect Transform::applyToRect(const Rect& rect) const {
    // One diagonal is not enough: in a square turned by 45 degrees it maps to a line with no width
    // or no height.
    const Rect diagonal = Rect::spanning(apply(rect.origin), apply({rect.maxX(), rect.maxY()}));
    return diagonal.united(Rect::spanning(apply({rect.minX(), rect.maxY()}), apply({rect.maxX(), rect.minY()})));
}

Transform Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0.0f) return {{}, {}, {FAR_AWAY, FAR_AWAY}};

    Transform back{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Undoes the move in the reversed axes, so that this map's origin lands on zero.
    back.origin = -back.applyToOffset(origin);
    return back;
}

}  // namespace stage
