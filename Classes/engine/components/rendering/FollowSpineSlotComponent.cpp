/*
 * Copies the state of one skeleton slot onto the owner at each update signal while the component
 * is enabled. setObjectToFollow chooses the object that carries the skeleton and forgets the
 * cached slot; snapToBone looks the slot up again when it is missing, then applies the parts that
 * the flags select. The slot belongs to the skeleton, so the followed object's removal signal is
 * used to let go of it.
 */
#include "engine/components/rendering/FollowSpineSlotComponent.h"

#include "engine/components/rendering/SpineAnimationComponent.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(FollowSpineSlotComponent);

void FollowSpineSlotComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&FollowSpineSlotComponent::mObjectToFollow>("ObjectToFollow");
    registerMember<&FollowSpineSlotComponent::mSlotName>("SlotName");
    registerMember<&FollowSpineSlotComponent::mFollowPosition>("FollowPosition");
    registerMember<&FollowSpineSlotComponent::mFollowRotation>("FollowRotation");
    registerMember<&FollowSpineSlotComponent::mFollowScale>("FollowScale");
    registerMember<&FollowSpineSlotComponent::mFollowColor>("FollowColor");
}

void FollowSpineSlotComponent::onInitialize() {
    // Lets the colour and opacity that snapToBone sets on the owner pass down to the nodes under
    // it.
    getOwner()->setCascadeColorEnabled(true);
    getOwner()->setCascadeOpacityEnabled(true);
    // Goes through the setter even when content named the object: the member was filled directly,
    // so its removal signal is not connected yet.
    setObjectToFollow(mObjectToFollow ? mObjectToFollow.get() : getOwner());
}

void FollowSpineSlotComponent::onEnabled() {
    getOwner()->getUpdateSignal().connectOnce<&FollowSpineSlotComponent::update>(this);
}

void FollowSpineSlotComponent::onDisabled() {
    getOwner()->getUpdateSignal().disconnect<&FollowSpineSlotComponent::update>(this);
}

void FollowSpineSlotComponent::setObjectToFollow(SceneObject* object) {
    constexpr auto onRemoved = &FollowSpineSlotComponent::onSpineObjectComponentRemoved;
    if (mObjectToFollow) mObjectToFollow->getComponentRemovedSignal().disconnect<onRemoved>(this);
    mObjectToFollow = object;
    // A slot is part of one skeleton, so a new object needs a new lookup.
    mSlot = nullptr;
    if (object) object->getComponentRemovedSignal().connect<onRemoved>(this);
}

void FollowSpineSlotComponent::onSpineObjectComponentRemoved(EngineComponent* component) {
    const auto* const skeleton = mObjectToFollow ? mObjectToFollow->getComponent<SpineAnimationComponent>() : nullptr;
    // Works whether the skeleton has already left the object or is still there as the component
    // being removed. Losing some other component changes nothing.
    if (!skeleton || skeleton == component) setObjectToFollow(nullptr);
}

const stage::Slot* FollowSpineSlotComponent::findSlot() const {
    const auto* const skeleton = mObjectToFollow->getComponent<SpineAnimationComponent>();
    if (mSlotName.empty() || !skeleton || !skeleton->getSkeletonAnimation()) return nullptr;
    return skeleton->getSkeletonAnimation()->getSkeleton().findSlot(mSlotName);
}

// The bone's place on its parent is taken for its place in the skeleton, so content hangs such bones on the root.
stage::Vec2 FollowSpineSlotComponent::getBonePosition() const {
    const stage::Vec2 position = mSlot->bone->local.position;
    // An owner that carries the skeleton itself takes the position as it is. Otherwise it goes
    // through world space into the space of the owner's parent, in which setPosition works.
    if (mObjectToFollow == getOwner()) return position;
    const stage::Vec2 world = mObjectToFollow->convertToWorldSpace(position);
    const stage::Node* const parent = getOwner()->getParent();
    return parent ? parent->convertToNodeSpace(world) : world;
}

void FollowSpineSlotComponent::snapToBone() {
    if (!mObjectToFollow) return;
    // A failed lookup leaves null and is tried again on the next call, so the skeleton may be made
    // later than this component.
    if (!mSlot) mSlot = findSlot();
    if (!mSlot || !mObjectToFollow->isInSceneAndRunning()) return;

    SceneObject& owner = *getOwner();
    const stage::Bone& bone = *mSlot->bone;
    if (mFollowPosition) owner.setPosition(getBonePosition());
    // The bone's angle changes sign and an override does not: a bone at 30 gives -30, an override
    // of 30 gives 30.
    if (mFollowRotation) owner.setRotation(mIsRotationOverrideEnabled ? mRotationOverride : -bone.worldRotation);
    if (mFollowScale) owner.setScale(bone.worldScale.x, bone.worldScale.y);
    if (mFollowColor) {
        owner.setColor(RenderingComponent::toColor(mSlot->color.r, mSlot->color.g, mSlot->color.b));
        owner.setOpacity(RenderingComponent::toChannel(mSlot->color.a));
    }
}

}  // namespace engine
