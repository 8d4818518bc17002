#pragma once

#include "engine/componentsCore/SceneComponent.h"
#include "engine/globals/orientationManager/DeviceOrientation.h"
#include "game/levelState/gameboard/Direction.h"

namespace stage {
class Touch;
}

namespace game {

enum class RotationDirection { Right = 0, Left = 1 };

/// Tilts the board by buttons instead of by the device. The buttons start hidden; whoever shows them connects them.
class GameboardRotateComponent : public engine::SceneComponent {
public:
    void onRotateRightTapped(stage::Touch* touch);
    void onRotateLeftTapped(stage::Touch* touch);

    /// Turns this component's own gravity by a quarter, and gives it.
    Direction getNewOrientation(RotationDirection rotation);
    engine::DeviceOrientation getOrientation() const;
    void notifyGameboardNewOrientation();

protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;

private:
    engine::SceneObject* mLeftCW = nullptr;
    engine::SceneObject* mLeftCCW = nullptr;
    engine::SceneObject* mRightCW = nullptr;
    engine::SceneObject* mRightCCW = nullptr;
    Direction mGravity = Direction::Down;
};

}  // namespace game
