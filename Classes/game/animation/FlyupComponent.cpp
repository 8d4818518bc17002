/*
 * Moves its owner to a target in two stages. flyup announces the start and schedules fly, either
 * after the configured delay or at the next step; fly then changes the layer, runs a curved
 * movement and ends in onFlyupComplete. Speed, delay and layers come from the config entry at the
 * serialized path. The owner must be in a running scene by the time fly is called.
 */
#include "game/animation/FlyupComponent.h"

#include "engine/components/layout/LayerManagerComponent.h"
#include "engine/globals/Config.h"
#include "game/configData/FlyupMovementData.h"
#include "stage/actions/Actions.h"

namespace game {

namespace {

// Has to differ from FLYUP_COMPLETE_TRIGGER_ID, which is 1, to keep the two lists apart.
constexpr int BEGIN_LIST = 2;

// The curve first dips away from the target, then arrives vertically. Both are fractions of the way.
constexpr float DEPARTURE_SWING = 0.5f;
constexpr float ARRIVAL_RUN = 0.3f;

}  // namespace

REGISTER_SERIALIZED_TYPE(FlyupComponent);

void FlyupComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&FlyupComponent::mFlyupDataPath>("FlyupDataPath");
    registerMember<&FlyupComponent::mFlyupCompleteTriggers>("FlyupCompleteTriggers");
    registerMember<&FlyupComponent::mFlyupBeginTriggers>("FlyupBeginTriggers");
}

const FlyupMovementData& FlyupComponent::getMovement() const {
    return engine::config<FlyupMovementData>(mFlyupDataPath);
}

void FlyupComponent::flyup(stage::Vec2 target) {
    const FlyupMovementData& movement = getMovement();
    if (movement.getDelay() > 0.0f) {
        moveToLayer(movement.getDelayLayer());
        runAfterDelay(movement.getDelay(), [this, target] { fly(target); });
    } else {
        // Even without a delay the flight waits one step, so the begin list and signal below come
        // before it.
        runAtNextStep([this, target] { fly(target); });
    }
    trigger(mFlyupBeginTriggers, BEGIN_LIST);
    mFlyupBeginSignal(this);
}

void FlyupComponent::moveToLayer(const std::string& layerName) {
    // An empty name leaves the owner in its present layer.
    if (layerName.empty()) return;
    auto& layers = requireRootComponent<engine::LayerManagerComponent>("Scene must have a LayerManagerComponent");
    stage::Node* const layer = layers.getLayer(layerName);
    ENGINE_ASSERT(layer, layerName + " layer does not exist");

    // This reference keeps the owner alive while it has no parent.
    const stage::Ref<engine::SceneObject> owner = getOwner();
    owner->removeFromParent(stage::Cleanup::No);
    layer->addChild(owner);
    // For a layer at (100, 0), an owner at (10, 20) is moved to (110, 20).
    if (getMovement().isPositionRelativeToScreen()) owner->setPosition(owner->getPosition() + layer->getPosition());
}

void FlyupComponent::fly(stage::Vec2 target) {
    using namespace stage::actions;

    const FlyupMovementData& movement = getMovement();
    // Must precede the positions below, which are both measured in the space of the new parent.
    moveToLayer(movement.getFlyupLayer());
    engine::SceneObject* const owner = getOwner();
    ENGINE_ASSERT(owner->isInSceneAndRunning(), "Flyup must be in a SceneState to function");

    const stage::Vec2 start = owner->getPosition();
    const stage::Vec2 end = owner->getParent()->convertToNodeSpace(target);
    const stage::Vec2 way = end - start;
    // From (0, 0) to (100, 200), the control points are (50, -100) and (100, 140): first down,
    // then straight up into the target.
    const stage::Vec2 departure = start + stage::Vec2{way.x, -way.y} * DEPARTURE_SWING;
    const stage::Vec2 arrival = end - stage::Vec2{0.0f, way.y * ARRIVAL_RUN};
    // The time is based on the straight distance: a way of (300, 400) is 500 long and takes 2
    // seconds at a speed of 250. The curve itself is longer, so the owner moves faster than that
    // on average.
    owner->runAction(sequence(bezierTo(way.length() / movement.getSpeed(), departure, arrival, end),
                              call(whileAlive([this] { onFlyupComplete(); }))));
}

void FlyupComponent::onFlyupComplete() {
    trigger(mFlyupCompleteTriggers, FLYUP_COMPLETE_TRIGGER_ID);
    mFlyupCompleteSignal(this);
}

}  // namespace game
