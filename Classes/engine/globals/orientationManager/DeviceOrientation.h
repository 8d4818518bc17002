#pragma once

namespace engine {

/// How the player holds the device. Left and right say to which side its top points.
enum class DeviceOrientation { Portrait = 0, PortraitUpsideDown = 1, LandscapeLeft = 2, LandscapeRight = 3 };

constexpr bool isLandscape(DeviceOrientation orientation) {
    return orientation == DeviceOrientation::LandscapeLeft || orientation == DeviceOrientation::LandscapeRight;
}

/// The clockwise degrees by which something must turn on the screen to look upright.
constexpr float screenRotationAngle(DeviceOrientation orientation) {
    constexpr float ANGLES[] = {0.0f, 180.0f, 90.0f, 270.0f};
    return ANGLES[static_cast<int>(orientation)];
}

}  // namespace engine
