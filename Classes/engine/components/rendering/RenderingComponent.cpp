/*
 * Puts a component's node under its owner on enabling and takes it out on disabling, and offers
 * shared registrations that subclasses pick from. Except in those two steps, the node from
 * getContentRoot is used without a null check, so it must exist before a scale, tint or opacity is
 * set.
 */
#include "engine/components/rendering/RenderingComponent.h"

#include <algorithm>

#include "engine/components/rendering/AppearanceMessages.h"
#include "stage/actions/Actions.h"

namespace engine {

std::uint8_t RenderingComponent::toChannel(float fraction) {
    // Negative fractions become 0. The step through 64 bits gives values above 1 a defined wrap,
    // since converting a float straight to a type too small for it is undefined.
    return static_cast<std::uint8_t>(static_cast<std::int64_t>(std::max(fraction, 0.0f) * stage::OPAQUE));
}

stage::Color3 RenderingComponent::toColor(float red, float green, float blue) {
    return {toChannel(red), toChannel(green), toChannel(blue)};
}

void RenderingComponent::opacityTo(float opacity, float duration) {
    getContentRoot()->runAction(stage::actions::fadeTo(duration, toChannel(opacity)));
}

void RenderingComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&RenderingComponent::mZOrder>("ZOrder");
}

void RenderingComponent::registerAnchorMember() { registerReadOnlyMember<&RenderingComponent::setAnchor>("Anchor"); }

void RenderingComponent::registerTintMembers() {
    registerReadOnlyMember<&RenderingComponent::setTint>("Color");
    registerReadOnlyMember<&RenderingComponent::setOpacityChannel>("Opacity");
}

void RenderingComponent::registerScaleMessage() {
    // The call is virtual, so a label's own setScale answers the message.
    registerMessage<&RenderingComponent::setScale>(appearanceMessages::SET_SCALE);
}

void RenderingComponent::registerOpacityMessages() {
    registerMessage<&RenderingComponent::setOpacity>(appearanceMessages::SET_OPACITY);
    registerMessage<&RenderingComponent::opacityTo>(appearanceMessages::OPACITY_TO);
}

void RenderingComponent::onEnabled() {
    stage::Node* const node = getContentRoot();
    // Repeated calls are harmless to a node that is already in place.
    if (node && node->getParent() != getOwner()) getOwner()->addChild(node, mZOrder);
}

void RenderingComponent::onDisabled() {
    if (stage::Node* const node = getContentRoot()) node->removeFromParent();
}

}  // namespace engine
