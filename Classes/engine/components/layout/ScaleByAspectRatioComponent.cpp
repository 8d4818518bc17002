/*
 * Stretches or shrinks the owner as the screen's aspect ratio departs from the design's,
 * recomputed at initialization and on each owner update while enabled.
 */
#include "engine/components/layout/ScaleByAspectRatioComponent.h"

#include "GameApplication.h"
#include "stage/scene/Director.h"

namespace engine {
namespace {

float aspectRatioOf(stage::Size size) { return size.width / size.height; }

}  // namespace

REGISTER_SERIALIZED_TYPE(ScaleByAspectRatioComponent);

void ScaleByAspectRatioComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&ScaleByAspectRatioComponent::mScaleChangeMultiplierX>("ScaleChangeMultiplierX");
    registerReadOnlyMember<&ScaleByAspectRatioComponent::mScaleChangeMultiplierY>("ScaleChangeMultiplierY");
}

void ScaleByAspectRatioComponent::onEnabled() {
    getOwner()->getUpdateSignal().connectOnce<&ScaleByAspectRatioComponent::update>(this);
}

void ScaleByAspectRatioComponent::onDisabled() {
    getOwner()->getUpdateSignal().disconnect<&ScaleByAspectRatioComponent::update>(this);
}

void ScaleByAspectRatioComponent::updateScale() {
    if (!isEnabled()) return;
    const stage::Size screen = stage::Director::getInstance().getVisibleSize();
    // The relative difference in width over height: a design of 1.5 on a screen of 1.8 gives 0.2,
    // so a multiplier of 0.5 scales that axis by 1.1, and 0 leaves it at 1. The scale is set
    // outright, so repeated updates do not add up.
    const float change = aspectRatioOf(screen) / aspectRatioOf(GameApplication::DESIGN_RESOLUTION_SIZE) - 1.0f;
    getOwner()->setScale(1.0f + change * mScaleChangeMultiplierX, 1.0f + change * mScaleChangeMultiplierY);
}

}  // namespace engine
