/*
 * Turns the share of time passed between two keys into the share of the change made. A Bezier
 * curve gives both as functions of a third parameter, so the call operator first searches for the
 * parameter whose x matches the progress, then returns y there.
 */
#include "stage/skeleton/Curve.h"

namespace stage {
namespace {

/// Narrows the curve's parameter to one part in 65,536.
constexpr int BISECTIONS = 16;

float bezier(float control1, float control2, float t) {
    const float rest = 1 - t;
    return 3 * rest * t * (rest * control1 + t * control2) + t * t * t;
}

}  // namespace

std::optional<Curve> Curve::named(std::string_view name) {
    if (name == "linear") return Curve();
    if (name == "stepped") return Curve(Shape::Stepped);
    if (name == "easeIn") return Curve(0.42f, 0, 1, 1);
    if (name == "easeOut") return Curve(0, 0, 0.58f, 1);
    if (name == "easeInOut") return Curve(0.42f, 0, 0.58f, 1);
    if (name == "backIn") return Curve(0.36f, 0, 0.66f, -0.56f);
    if (name == "backOut") return Curve(0.34f, 1.56f, 0.64f, 1);
    return std::nullopt;
}

float Curve::operator()(float progress) const {
    if (mShape == Shape::Linear) return progress;
    if (mShape == Shape::Stepped) return 0;

    float low = 0;
    float high = 1;
    // Keeps x(low) <= progress. Halving works because x never falls as the parameter grows while
    // both x controls lie between 0 and 1.
    for (int i = 0; i < BISECTIONS; ++i) {
        const float middle = (low + high) / 2;
        (bezier(mX1, mX2, middle) <= progress ? low : high) = middle;
    }
    return bezier(mY1, mY2, low);
}

}  // namespace stage
