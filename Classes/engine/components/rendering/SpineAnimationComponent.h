#pragma once

#include <string>

#include "engine/components/rendering/RenderingComponent.h"
#include "stage/skeleton/SkeletonNode.h"

namespace stage {
class ClippingNode;
class Sprite;
}  // namespace stage

namespace engine {

/// Shows an animated skeleton, and turns what happens in its animations into messages to the owner.
///
/// Those are the three below and each custom event under its own name, all with the arguments
/// `(SpineAnimationComponent*, int track, const stage::SkeletonEvent*, int loopCount)`.
class SpineAnimationComponent : public RenderingComponent {
public:
    static constexpr char ANIMATION_START[] = "AnimationStart";
    static constexpr char ANIMATION_END[] = "AnimationEnd";
    static constexpr char ANIMATION_COMPLETE[] = "AnimationComplete";

    /// Null before initialization.
    stage::SkeletonNode* getSkeletonAnimation() const { return mSkeleton; }
    stage::Node* getContentRoot() const override;
    bool hasClippingMask() const { return mMaskSprite.get() != nullptr; }

    /// Starts from the set-up pose.
    void playAnimation(const std::string& name, bool loop);
    void playAnimation(const std::string& name) { playAnimation(name, false); }

    /// Plays after those that are waiting already.
    void addAnimation(const std::string& name, bool loop) { mSkeleton->addAnimation(name, loop); }
    void addAnimation(const std::string& name) { addAnimation(name, false); }

    /// Leaves the skeleton on the animation's first keys.
    void stopAnimation();

    /// Progress 0 is the animation's end and 1 its start. The caller applies the state.
    void showAnimationFrameForProgress(float progress);

    void setScale(float scale) override;
    float getScale() const override { return mSkeleton->getScale(); }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    void setMaskTexture(const Json::Value& image);
    void clipToMask();
    void onAnimationEvent(stage::AnimationEventType type, const stage::SkeletonEvent* event, int loopCount);

    std::string mSkeletonName;
    float mTimeScale = 1.0f;
    std::string mStartingAnimation;
    bool mLoopStartingAnimation = false;
    bool mInverseMask = false;
    stage::Ref<stage::SkeletonNode> mSkeleton;
    stage::Ref<stage::Sprite> mMaskSprite;
    stage::Ref<stage::ClippingNode> mClippingNode;
};

}  // namespace engine
