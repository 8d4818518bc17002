/*
 * Ties a skeleton and its animation state to a scene node. Each update hands the scaled time to
 * the state and then recomputes the world transforms, which draw reads to place one quad for each
 * visible slot. Events from the state pass through tellListener to the listener, if one is set.
 */
#include "stage/skeleton/SkeletonNode.h"

#include "stage/core/Log.h"
#include "stage/graphics/Renderer.h"
#include "stage/graphics/SpriteFrame.h"

namespace stage {

// mSkeleton is declared before mState, so it exists when the state is built with it.
SkeletonNode::SkeletonNode(std::shared_ptr<const SkeletonData> data)
    : mSkeleton(std::move(data)), mState(mSkeleton, std::bind_front(&SkeletonNode::tellListener, this)) {}

TrackEntry* SkeletonNode::setAnimation(std::string_view name, bool loop) {
    const SkeletonAnimation* animation = findAnimation(name);
    if (!animation) return nullptr;
    mState.set(*animation, loop);
    // Without this, a draw before the next update would use world transforms from the old pose.
    mSkeleton.updateWorldTransforms();
    return mState.current();
}

void SkeletonNode::addAnimation(std::string_view name, bool loop) {
    const SkeletonAnimation* animation = findAnimation(name);
    if (!animation) return;
    mState.add(*animation, loop);
    mSkeleton.updateWorldTransforms();
}

void SkeletonNode::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonNode::update(float seconds) {
    mState.update(seconds * mTimeScale);
    mSkeleton.updateWorldTransforms();
}

void SkeletonNode::draw(Renderer& renderer, const Transform& toWorld) {
    const Color4 tint = getDisplayedColor();
    for (const Slot& slot : mSkeleton.getSlots()) {
        if (!slot.attachment) continue;
        const Color4 color = modulate(tint, slot.color.toColor4());
        if (color.a == 0) continue;

        const auto& [frame, rect, toBone] = *slot.attachment;
        // The rightmost transform applies first: attachment to bone, bone to skeleton, skeleton to
        // world.
        renderer.draw(makeQuad(toWorld * slot.bone->toWorld * toBone, rect, frame->getTextureCoordinates(), color),
                      {frame->getTexture(), slot.data->additive ? Blend::Additive : Blend::Normal});
    }
}

const SkeletonAnimation* SkeletonNode::findAnimation(std::string_view name) const {
    const SkeletonData& data = mSkeleton.getData();
    const SkeletonAnimation* animation = data.findAnimation(name);
    if (!animation) log::error("The skeleton " + data.path + " has no animation \"" + std::string(name) + "\"");
    return animation;
}

void SkeletonNode::tellListener(AnimationEventType type, const SkeletonEvent* event, int loopCount) {
    if (!mListener) return;
    // The listener may let go of this node, or replace itself, while the animation state is still at work.
    keepUntilFrameEnd();
    // Calls a copy, because a listener that replaces itself would otherwise destroy the function
    // that is still running.
    const auto listener = mListener;
    listener(type, event, loopCount);
}

}  // namespace stage
