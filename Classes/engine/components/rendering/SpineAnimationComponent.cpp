/*
 * Plays the animations of a cached skeleton, clipped by a mask image if there is one, and passes
 * animation events on to the owner as messages. onInitialize builds the skeleton node from the
 * serialized members, so these must be filled in before it runs. The methods that play, stop and
 * scale use that node unchecked and so have to wait for it. With a mask, the skeleton hangs under
 * a clipping node, which then becomes the content root.
 */
#include "engine/components/rendering/SpineAnimationComponent.h"

#include "engine/components/rendering/AppearanceMessages.h"
#include "engine/globals/CacheManager/Cache.h"
#include "engine/globals/CacheManager/Caches/SkeletonDataCache.h"
#include "engine/utilities/Overload.h"
#include "stage/scene/ClippingNode.h"
#include "stage/scene/Sprite.h"

namespace engine {
namespace {

constexpr float MASK_ALPHA_THRESHOLD = 0.1f;

// Only a custom event brings its own name, so `event` is read for that type alone and may be null
// for the other three.
std::string_view messageFor(stage::AnimationEventType type, const stage::SkeletonEvent* event) {
    switch (type) {
        case stage::AnimationEventType::Start:
            return SpineAnimationComponent::ANIMATION_START;
        case stage::AnimationEventType::End:
            return SpineAnimationComponent::ANIMATION_END;
        case stage::AnimationEventType::Complete:
            return SpineAnimationComponent::ANIMATION_COMPLETE;
        case stage::AnimationEventType::Custom:
            break;
    }
    return event->name;
}

}  // namespace

REGISTER_SERIALIZED_TYPE(SpineAnimationComponent);

void SpineAnimationComponent::onRegisterSerializedMembers() {
    RenderingComponent::onRegisterSerializedMembers();
    registerMember<&SpineAnimationComponent::mSkeletonName>("Skeleton");
    registerMember<&SpineAnimationComponent::mTimeScale>("TimeScale");
    registerMember<&SpineAnimationComponent::mStartingAnimation>("StartingAnimation");
    registerMember<&SpineAnimationComponent::mLoopStartingAnimation>("LoopStartingAnimation");
    registerReadOnlyMember<&SpineAnimationComponent::setMaskTexture>("MaskTexture");
    registerMember<&SpineAnimationComponent::mInverseMask>("InverseMask");
}

void SpineAnimationComponent::onInitialize() {
    using namespace appearanceMessages;
    using Name = const std::string&;
    registerScaleMessage();
    // Both overloads answer to one message name, so a sender may leave out the loop flag.
    registerMessage<overload<Name>(&SpineAnimationComponent::playAnimation)>(PLAY_ANIMATION);
    registerMessage<overload<Name, bool>(&SpineAnimationComponent::playAnimation)>(PLAY_ANIMATION);
    registerMessage<overload<Name>(&SpineAnimationComponent::addAnimation)>(ADD_ANIMATION);
    registerMessage<overload<Name, bool>(&SpineAnimationComponent::addAnimation)>(ADD_ANIMATION);
    registerMessage<&SpineAnimationComponent::stopAnimation>(STOP_ANIMATION);

    mSkeleton = stage::makeRef<stage::SkeletonNode>(cache<SkeletonDataCache>().get(mSkeletonName));
    mSkeleton->setTimeScale(mTimeScale);
    // The listener is set before the starting animation, whose start event could otherwise be
    // lost.
    mSkeleton->setListener(whileAlive(std::bind_front(&SpineAnimationComponent::onAnimationEvent, this)));
    if (hasClippingMask()) clipToMask();
    if (!mStartingAnimation.empty()) mSkeleton->setAnimation(mStartingAnimation, mLoopStartingAnimation);
}

// Anything but a non-empty string means no mask. The clipping node is built once, in onInitialize,
// so the mask has to be set before that.
void SpineAnimationComponent::setMaskTexture(const Json::Value& image) {
    const bool isImage = image.isString() && !image.asString().empty();
    mMaskSprite = isImage ? stage::makeRef<stage::Sprite>(image.asString()) : nullptr;
}

void SpineAnimationComponent::clipToMask() {
    mClippingNode = stage::makeRef<stage::ClippingNode>(mMaskSprite.get());
    mClippingNode->setAlphaThreshold(MASK_ALPHA_THRESHOLD);
    mClippingNode->setInverted(mInverseMask);
    mClippingNode->addChild(mSkeleton);
}

stage::Node* SpineAnimationComponent::getContentRoot() const {
    if (mClippingNode) return mClippingNode;
    return mSkeleton;
}

void SpineAnimationComponent::setScale(float scale) {
    // The mask is not a child of the skeleton, so it has to be scaled along or the two would no
    // longer fit.
    if (hasClippingMask()) mMaskSprite->setScale(scale);
    mSkeleton->setScale(scale);
}

void SpineAnimationComponent::playAnimation(const std::string& name, bool loop) {
    // Without the reset, bones that the new animation has no keys for would stay where the last
    // one left them.
    mSkeleton->getSkeleton().setToSetupPose();
    mSkeleton->setAnimation(name, loop);
}

void SpineAnimationComponent::stopAnimation() {
    const stage::TrackEntry* const currentTrack = mSkeleton->getState().current();
    if (!currentTrack) return;
    // The pose comes before the clear, because the animation is reached through the track entry
    // that the clear drops.
    mSkeleton->getSkeleton().pose(*currentTrack->animation, 0.0f);
    mSkeleton->getState().clear();
}

void SpineAnimationComponent::showAnimationFrameForProgress(float progress) {
    stage::TrackEntry* const currentTrack = mSkeleton->getState().current();
    ENGINE_ASSERT(currentTrack, "could not find track entry");
    // With an end time of 2 seconds, progress 0.25 gives 2 * 0.75 = 1.5 seconds. Progress is not
    // clamped, so the caller keeps it between 0 and 1.
    currentTrack->time = currentTrack->endTime * (1.0f - progress);
}

void SpineAnimationComponent::onAnimationEvent(stage::AnimationEventType type, const stage::SkeletonEvent* event,
                                               int loopCount) {
    getOwner()->sendMessage(messageFor(type, event), this, stage::AnimationState::TRACK, event, loopCount);
}

}  // namespace engine
