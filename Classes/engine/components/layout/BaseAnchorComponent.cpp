/*
 * Decides when anchoring happens and leaves the where to subclasses through `anchorPosition`.
 * Enabling either connects to the owner's update signal or schedules a single run, and disabling
 * disconnects.
 */
#include "engine/components/layout/BaseAnchorComponent.h"

namespace engine {

void BaseAnchorComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&BaseAnchorComponent::mOffsetX>("OffsetX");
    registerMember<&BaseAnchorComponent::mOffsetY>("OffsetY");
    registerMember<&BaseAnchorComponent::mAnchorContinuously>("AnchorContinuously");
}

void BaseAnchorComponent::onEnabled() {
    if (mAnchorContinuously) {
        getOwner()->getUpdateSignal().connectOnce<&BaseAnchorComponent::update>(this);
    } else {
        // The run is deferred; if the component is disabled by then, `anchorPosition` does
        // nothing.
        runAtNextStep([this] { anchorPosition(); });
    }
}

void BaseAnchorComponent::onDisabled() { getOwner()->getUpdateSignal().disconnect<&BaseAnchorComponent::update>(this); }

void BaseAnchorComponent::setOffsets(float x, float y) {
    mOffsetX = x;
    mOffsetY = y;
    anchorPosition();
}

stage::Vec2 BaseAnchorComponent::toParentSpace(stage::Vec2 worldPoint) const {
    const stage::Node* const parent = getOwner()->getParent();
    // Without a parent, the owner's position is already in world coordinates.
    return parent ? parent->convertToNodeSpace(worldPoint) : worldPoint;
}

}  // namespace engine
