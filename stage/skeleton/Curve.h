#pragma once

#include <optional>
#include <string_view>

namespace stage {

/// Shapes the way from one key to the next. The default is linear.
class Curve {
public:
    Curve() = default;

    /// A cubic Bezier curve from (0, 0) to (1, 1). Both x values lie between 0 and 1.
    Curve(float x1, float y1, float x2, float y2) : mShape(Shape::Bezier), mX1(x1), mY1(y1), mX2(x2), mY2(y2) {}

    /// One of the curves that skeleton files may name.
    static std::optional<Curve> named(std::string_view name);

    /// How much of the change has happened when `progress`, from 0 to 1, of the time has passed.
    float operator()(float progress) const;

private:
    enum class Shape { Linear, Stepped, Bezier };

    explicit Curve(Shape shape) : mShape(shape) {}

    Shape mShape = Shape::Linear;
    float mX1 = 0;
    float mY1 = 0;
    float mX2 = 1;
    float mY2 = 1;
};

}  // namespace stage
