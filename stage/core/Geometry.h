#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stage {

constexpr float toRadians(float degrees) { return degrees * (std::numbers::pi_v<float> / 180.0f); }
constexpr float toDegrees(float radians) { return radians * (180.0f / std::numbers::pi_v<float>); }

/// A point or an offset. In the scene, y points up.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    float length() const { return std::hypot(x, y); }
    float distanceTo(Vec2 other) const { return (other - *this).length(); }
    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }

    /// The same direction at length 1; the zero vector stays zero.
    Vec2 normalized() const {
        const float size = length();
        return size > 0.0f ? *this / size : Vec2{};
    }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator*(float factor, Vec2 vector) { return vector * factor; }

/// The point at `progress` of the way; exactly `from` at 0 and exactly `to` at 1.
constexpr Vec2 lerp(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr bool isEmpty() const { return width <= 0.0f || height <= 0.0f; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;
};

/// An upright rectangle; `origin` is the corner with the smallest coordinates.
struct Rect {
    Vec2 origin;
    Size size;

    /// The rectangle between any two opposite corners.
    static constexpr Rect spanning(Vec2 a, Vec2 b) {
        const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
        return {low, {std::max(a.x, b.x) - low.x, std::max(a.y, b.y) - low.y}};
    }

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return {origin.x + size.width / 2, origin.y + size.height / 2}; }

    /// Edges count as inside, here and in `intersects`.
    constexpr bool contains(Vec2 point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }

    /// The area common to both; empty when they do not overlap.
    constexpr Rect intersection(const Rect& other) const {
        const Vec2 low{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
        const Vec2 high{std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())};
        return {low, {std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)}};
    }

    /// The smallest rectangle that covers both.
    constexpr Rect united(const Rect& other) const {
        return spanning({std::min(minX(), other.minX()), std::min(minY(), other.minY())},
                        {std::max(maxX(), other.maxX()), std::max(maxY(), other.maxY())});
    }

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace stage
