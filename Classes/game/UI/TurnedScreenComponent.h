#pragma once

#include <vector>

#include "game/UI/DeviceFollowerComponent.h"
#include "stage/core/Geometry.h"
#include "stage/core/RefCounted.h"

namespace game {

/// On the root of a screen: turns the whole screen with the device, about the middle of the screen, so that it reads
/// upright for the way the device is held. On its side the screen shrinks to fit across, while whatever fills the
/// screen upright, such as a dialog's dimmed backdrop, grows to fill it still.
class TurnedScreenComponent : public DeviceFollowerComponent {
public:
    void followOrientation(engine::DeviceOrientation orientation) override;

protected:
    void onStartFollowing() override;
    void onStopFollowing() override;

private:
    /// Where a child that fills the screen stands while the screen is upright.
    struct Fill {
        stage::Ref<stage::Node> node;
        stage::Vec2 position;
        stage::Vec2 scale;
    };

    void findFills();
    void place(bool onItsSide);

    stage::Size mScreen;
    std::vector<Fill> mFills;
};

}  // namespace game
