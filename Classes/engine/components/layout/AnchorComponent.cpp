/*
 * Places the owner at a fraction of the visible screen plus an offset. The target is worked out in
 * world coordinates, then converted to the parent's space, because node positions are relative to
 * the parent. Either axis can be left out and keeps its present position.
 */
#include "engine/components/layout/AnchorComponent.h"

#include "stage/scene/Director.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(AnchorComponent);

void AnchorComponent::onRegisterSerializedMembers() {
    BaseAnchorComponent::onRegisterSerializedMembers();
    registerMember<&AnchorComponent::mScreenWidthPercentage>("ScreenWidthPercentage");
    registerMember<&AnchorComponent::mScreenHeightPercentage>("ScreenHeightPercentage");
    registerMember<&AnchorComponent::mShouldAnchorX>("ShouldAnchorX");
    registerMember<&AnchorComponent::mShouldAnchorY>("ShouldAnchorY");
    registerMember<&AnchorComponent::mAnchorOnDeviceOrientation>("AnchorOnDeviceOrientation");
}

void AnchorComponent::onInitialize() {
    // Fractions, not percentages: 0.5 is the middle and 50 fails the check.
    ENGINE_ASSERT(mScreenWidthPercentage >= 0.0f && mScreenWidthPercentage <= 1.0f,
                  "mScreenWidthPercentage must be between 0.0 and 1.0");
    ENGINE_ASSERT(mScreenHeightPercentage >= 0.0f && mScreenHeightPercentage <= 1.0f,
                  "mScreenHeightPercentage must be between 0.0 and 1.0");
}

void AnchorComponent::setScreenPercentages(float width, float height) {
    mScreenWidthPercentage = width;
    mScreenHeightPercentage = height;
    // Both values are stored before anchoring, so the owner moves once. While disabled, the values
    // are kept but nothing moves.
    anchorPosition();
}

void AnchorComponent::anchorPosition() {
    if (!isEnabled()) return;

    SceneObject& owner = *getOwner();
    const stage::Size screen = stage::Director::getInstance().getVisibleSize();
    // Starting from the present position gives an unanchored axis a real value, which the
    // conversion needs if the parent is rotated.
    stage::Vec2 world = owner.getWorldPosition();
    // With a width of 800, a fraction of 0.5 and an offset of 20, x becomes 420.
    if (mShouldAnchorX) world.x = getOffset().x + screen.width * mScreenWidthPercentage;
    if (mShouldAnchorY) world.y = getOffset().y + screen.height * mScreenHeightPercentage;

    const stage::Vec2 position = toParentSpace(world);
    if (mShouldAnchorX) owner.setPositionX(position.x);
    if (mShouldAnchorY) owner.setPositionY(position.y);
}

}  // namespace engine
