/*
 * Keeps a gravity of its own, turns it by a quarter at each tap and queues a TiltState with the
 * matching orientation on the board. That gravity starts as Down and changes only through
 * getNewOrientation, so it doesn't follow turns of the device. The tap handlers turn first and
 * notify second, because the notification reads the stored gravity.
 */
#include "game/levelState/gameboard/GameboardRotateComponent.h"

#include "game/levelState/gameboard/GameboardStates.h"
#include "game/utilities/GameboardUtilities.h"

namespace game {

REGISTER_SERIALIZED_TYPE(GameboardRotateComponent);

void GameboardRotateComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&GameboardRotateComponent::mLeftCW>("leftCW");
    registerMember<&GameboardRotateComponent::mLeftCCW>("leftCCW");
    registerMember<&GameboardRotateComponent::mRightCW>("rightCW");
    registerMember<&GameboardRotateComponent::mRightCCW>("rightCCW");
}

void GameboardRotateComponent::onAddedToScene() {
    for (engine::SceneObject* const button : {mLeftCW, mLeftCCW, mRightCW, mRightCCW}) {
        // Each button is optional; one that the scene's data leaves out stays null.
        if (button) button->setVisible(false);
    }
}

void GameboardRotateComponent::onRotateRightTapped(stage::Touch*) {
    getNewOrientation(RotationDirection::Right);
    LOG(Trace) << "Rotate right clicked: Direction: " << static_cast<int>(mGravity);
    notifyGameboardNewOrientation();
}

void GameboardRotateComponent::onRotateLeftTapped(stage::Touch*) {
    getNewOrientation(RotationDirection::Left);
    LOG(Trace) << "Rotate left clicked: Direction: " << static_cast<int>(mGravity);
    notifyGameboardNewOrientation();
}

Direction GameboardRotateComponent::getNewOrientation(RotationDirection rotation) {
    constexpr int QUARTER = NUMBER_OF_DIRECTIONS / 4;
    // Stores the result as well as giving it, so each call turns the gravity further. To read the
    // orientation without turning it, use getOrientation.
    return mGravity = turned(mGravity, rotation == RotationDirection::Right ? -QUARTER : QUARTER);
}

engine::DeviceOrientation GameboardRotateComponent::getOrientation() const {
    return GameboardUtilities::getOrientationForGravity(mGravity);
}

void GameboardRotateComponent::notifyGameboardNewOrientation() {
    auto& gameboard = requireRootComponent<GameboardComponent>("Scene should have a gameboard component");
    LOG(Trace) << "GameboardComponent " << &gameboard;
    gameboard.queueState<GameboardComponent::TiltState>(getOrientation());
    LOG(Trace) << "New gameboard orientation was set " << static_cast<int>(getOrientation());
}

}  // namespace game
