#pragma once

#include <array>

#include "stage/core/Color.h"
#include "stage/core/Transform.h"

namespace stage {

struct Vertex {
    Vec2 position;  ///< In world points.
    Vec2 uv;        ///< (0, 0) is the texture's top left.
    Color4 color;   ///< Multiplies the texture.
};

/// Corners in the order bottom left, bottom right, top right, top left.
using Quad = std::array<Vertex, 4>;

inline constexpr Rect WHOLE_TEXTURE{{0.0f, 0.0f}, {1.0f, 1.0f}};

/// The quad that shows the texture coordinates `uv`, upright, on a rectangle of a node's space.
constexpr Quad makeQuad(const Transform& toWorld, const Rect& rect, const Rect& uv, Color4 color) {
    const Vec2 corner = toWorld.apply(rect.origin);
    const Vec2 across = toWorld.xAxis * rect.size.width;
    const Vec2 up = toWorld.yAxis * rect.size.height;
    return {{{corner, {uv.minX(), uv.maxY()}, color},
             {corner + across, {uv.maxX(), uv.maxY()}, color},
             {corner + across + up, {uv.maxX(), uv.minY()}, color},
             {corner + up, {uv.minX(), uv.minY()}, color}}};
}

}  // namespace stage
