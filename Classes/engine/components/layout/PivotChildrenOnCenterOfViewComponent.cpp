/*
 * Moves the owner's origin to the visual centre of a view node without shifting the view on
 * screen, so that rotating the owner turns it about that centre. The display node found for the
 * view supplies the size and anchor, and is cached after the first successful search.
 */
#include "engine/components/layout/PivotChildrenOnCenterOfViewComponent.h"

#include <cmath>

#include "engine/components/rendering/DisplayNodes.h"

namespace engine {
namespace {

constexpr stage::Vec2 CENTER{0.5f, 0.5f};

/// In points.
constexpr float TOLERANCE = 1.0f;

}  // namespace

REGISTER_SERIALIZED_TYPE(PivotChildrenOnCenterOfViewComponent);

void PivotChildrenOnCenterOfViewComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&PivotChildrenOnCenterOfViewComponent::mViewNode>("ViewNode");
}

void PivotChildrenOnCenterOfViewComponent::onInitialize() { getOwner()->setAnchorPoint(CENTER); }

void PivotChildrenOnCenterOfViewComponent::onEnabled() {
    getOwner()->getUpdateSignal().connectOnce<&PivotChildrenOnCenterOfViewComponent::update>(this);
}

void PivotChildrenOnCenterOfViewComponent::onDisabled() {
    getOwner()->getUpdateSignal().disconnect<&PivotChildrenOnCenterOfViewComponent::update>(this);
}

void PivotChildrenOnCenterOfViewComponent::setViewObject() {
    mDisplayNode = mViewNode ? findDisplayNode(*mViewNode) : nullptr;
}

void PivotChildrenOnCenterOfViewComponent::centerRotationOnViewObject() {
    if (!isEnabled() || !mViewNode) return;
    // The search waits until it is needed, and is repeated on later calls while it finds nothing.
    if (!mDisplayNode) setViewObject();
    if (!mDisplayNode) return;

    const stage::Size size = mDisplayNode->getBoundingBox().size;
    // Vector from the anchor to the centre, as a fraction of the size: anchor (0, 0) on a 200 by
    // 100 node gives (100, 50), a centred anchor gives zero.
    const stage::Vec2 toCenter = CENTER - mDisplayNode->getAnchorPoint();
    const stage::Vec2 center = mViewNode->convertToWorldSpace({toCenter.x * size.width, toCenter.y * size.height});
    const stage::Vec2 shift = center - getOwner()->convertToWorldSpace({});
    // Differences under a point on both axes are left alone, so rounding doesn't cause repeated
    // tiny moves.
    if (std::abs(shift.x) < TOLERANCE && std::abs(shift.y) < TOLERANCE) return;

    getOwner()->setPosition(getOwner()->getPosition() + shift);
    // The opposite move cancels the owner's for a direct, unrotated and unscaled child: with the
    // owner at 0 and the view at 30, they become 30 and 0, and the view stays at 30 in the world.
    mViewNode->setPosition(mViewNode->getPosition() - shift);
}

}  // namespace engine
