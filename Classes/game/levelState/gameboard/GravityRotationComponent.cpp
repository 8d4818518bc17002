/*
 * Turns its owner to the angle that suits the board's gravity: at once on entering the scene, and
 * over mRotateTime when gravity changes later. The board's signal drives this: the handler stores
 * the direction, rotates unless that is left to the trigger list, then plays the list. Messages
 * can also call for the rotation or for a random wait.
 */
#include "game/levelState/gameboard/GravityRotationComponent.h"

#include <cmath>
#include <cstdlib>

#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/utilities/GameboardUtilities.h"
#include "stage/actions/Actions.h"

namespace game {

REGISTER_SERIALIZED_TYPE(GravityRotationComponent);

void GravityRotationComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&GravityRotationComponent::mDisableAutomaticRotation>("DisableAutomaticRotation");
    registerMember<&GravityRotationComponent::mGravityChangedTriggers>("GravityChangedTriggers");
    registerMember<&GravityRotationComponent::mRotateTime>("RotateTime");
}

void GravityRotationComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    registerMessage<&GravityRotationComponent::waitRandom>(MESSAGE_WAIT_RANDOM);
    registerMessage<&GravityRotationComponent::rotateToGravity>(MESSAGE_ROTATE_TO_GRAVITY);
}

void GravityRotationComponent::onAddedToScene() {
    if (!isEnabled()) return;
    const auto& gameboard = requireRootComponent<GameboardComponent>("Scene should have a gameboard component");
    gameboard.getGravityChangedSignal().connect<&GravityRotationComponent::onGameboardGravityChanged>(this);
    mGravity = gameboard.getGravity();
    getOwner()->setRotation(getRotatingAngle());
}

void GravityRotationComponent::onRemovedFromScene() {
    // The board may already be gone when the scene is taken down, so its absence is accepted here.
    if (const auto* const gameboard = getRootComponent<GameboardComponent>()) {
        gameboard->getGravityChangedSignal().disconnect<&GravityRotationComponent::onGameboardGravityChanged>(this);
    }
}

float GravityRotationComponent::getRotatingAngle() const {
    return GameboardUtilities::getRotationDegreesByGravity(mGravity);
}

void GravityRotationComponent::rotateToGravity() {
    if (mRotateTime > 0.0f) {
        getOwner()->runAction(stage::actions::rotateTo(mRotateTime, getRotatingAngle()));
    } else {
        getOwner()->setRotation(getRotatingAngle());
    }
}

void GravityRotationComponent::onGameboardGravityChanged(Direction gravity) {
    // Asked again because the component can be disabled after it has connected.
    if (!isEnabled()) return;
    // Stored first, since rotateToGravity and the triggers work from this field.
    mGravity = gravity;
    if (!mDisableAutomaticRotation) rotateToGravity();
    trigger(mGravityChangedTriggers);
}

void GravityRotationComponent::waitRandom(float min, float max) {
    ENGINE_ASSERT(min >= 0.f, "The minimum random wait cannot be negative");
    ENGINE_ASSERT(max >= 0.f, "The maximum random wait cannot be negative");
    ENGINE_ASSERT(max >= min, "The maximum random wait has to bee greater or equal to the minimum");
    constexpr int RANDOM_BITS = 31;
    // lrand48 yields 0 to 2^31 - 1, which the scaling turns into a fraction between 0 and 1. With
    // min 1 and max 3, a draw of 2^30 gives 0.5 and a wait of 2.
    wait(std::lerp(min, max, std::ldexp(static_cast<float>(lrand48()), -RANDOM_BITS)));
}

}  // namespace game
