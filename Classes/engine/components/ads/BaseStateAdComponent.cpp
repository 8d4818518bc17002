/*
 * Keeps `onStateEntered` connected while the component is in the scene, so an override of either
 * method must call the one here.
 */
#include "engine/components/ads/BaseStateAdComponent.h"

#include "engine/scenesCore/SceneState.h"

namespace engine {

void BaseStateAdComponent::onAddedToScene() {
    getOwner()->getSceneState()->getOnEnterSignal().connect<&BaseStateAdComponent::onStateEntered>(this);
}

void BaseStateAdComponent::onRemovedFromScene() {
    getOwner()->getSceneState()->getOnEnterSignal().disconnect<&BaseStateAdComponent::onStateEntered>(this);
}

}  // namespace engine
