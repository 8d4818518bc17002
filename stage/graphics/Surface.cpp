/*
 * Fits the visible world rectangle into the surface's pixels, keeping its proportions.
 */
#include "stage/graphics/Surface.h"

namespace stage {

Transform Surface::getWorldToPixels(Size visibleSize) const {
    constexpr float QUARTER_TURN = 90.0f;
    const Vec2 pixels{static_cast<float>(width), static_cast<float>(height)};
    const Size turned = quarterTurns % 2 == 0 ? visibleSize : Size{visibleSize.height, visibleSize.width};
    // For 400 by 200 points on 800 by 600 pixels, unturned, this is min(2, 3) = 2, leaving 100
    // pixels free above and below.
    const float scale = std::min(pixels.x / turned.width, pixels.y / turned.height);

    Transform transform =
        Transform::compose(pixels / 2.0f, QUARTER_TURN * static_cast<float>(quarterTurns), {scale, scale});
    transform.origin -= transform.applyToOffset(Rect{{}, visibleSize}.center());
    return transform;
}

}  // namespace stage
