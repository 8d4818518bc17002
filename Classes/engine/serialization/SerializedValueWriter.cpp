/*
 * Turns small engine values into JSON: a byte becomes a fraction of 1, while points, sizes,
 * rectangles and colours become flat arrays of numbers whose order is fixed here.
 */
#include "engine/serialization/SerializedValueWriter.h"

namespace engine {

Json::Value SerializedValueWriter<std::uint8_t>::write(std::uint8_t channel) {
    // The cast makes this a floating-point division: 51 gives about 0.2 and 255 gives 1, where
    // integer division would give 0 for everything below 255.
    return static_cast<float>(channel) / UINT8_MAX;
}

Json::Value SerializedValueWriter<stage::Vec2>::write(stage::Vec2 point) {
    return writeValue(std::vector{point.x, point.y});
}

Json::Value SerializedValueWriter<stage::Size>::write(stage::Size size) {
    return writeValue(std::vector{size.width, size.height});
}

Json::Value SerializedValueWriter<stage::Rect>::write(const stage::Rect& rect) {
    return writeValue(std::vector{rect.origin.x, rect.origin.y, rect.size.width, rect.size.height});
}

Json::Value SerializedValueWriter<stage::Color3>::write(stage::Color3 color) {
    return writeValue(std::vector{color.r, color.g, color.b});
}

Json::Value SerializedValueWriter<SceneObject*>::write(const SceneObject*) {
    logging::failAssertion("false", __FILE__, __LINE__, "Writing SceneObject* to Json is not supported");
}

}  // namespace engine
