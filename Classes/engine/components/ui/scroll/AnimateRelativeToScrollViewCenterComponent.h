#pragma once

#include <limits>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace engine {

/// Scales and fades its owner by an object's distance from the middle of a scroll view, and plays a list each time
/// that object comes close.
class AnimateRelativeToScrollViewCenterComponent : public BaseTriggerComponent {
public:
    void updateAnimationsRelativeToScrollViewCenter();

    /// Also gives both points, in the space of the scroll view's container.
    float calculateDistanceToScrollViewCenter(stage::Vec2& center, stage::Vec2& position) const;

    static void enableCascadeOpacityOnNodeAndAllChildren(stage::Node* node);

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onEnabled() override;
    void onDisabled() override;
    void onRemovedFromScene() override { mAreTriggersRunning = false; }
    void onTriggersFinished(int listId) override;

private:
    void update() { updateAnimationsRelativeToScrollViewCenter(); }
    bool isOnIgnoredSide(stage::Vec2 fromCenter) const;
    void updateTriggers(float distance);

    WeakPtr<SceneObject> mScrollView;
    WeakPtr<SceneObject> mObjectToFollow;  ///< The owner when unset.
    bool mTrackXDistance = false;
    bool mTrackYDistance = false;
    bool mIgnoreWhenRightOfCenter = false;
    bool mIgnoreWhenLeftOfCenter = false;
    bool mIgnoreWhenAboveCenter = false;
    bool mIgnoreWhenBelowCenter = false;
    float mRangeOfEffect = std::numeric_limits<float>::max();
    float mScaleChangePerDistancePoint = 0.0f;
    float mOpacityChangePerDistancePoint = 0.0f;
    float mMaxScale = 1.0f;
    float mMinScale = 0.0f;
    float mMaxOpacity = 1.0f;
    float mMinOpacity = 0.0f;
    bool mCascadeOpacityToAllChildren = false;
    MessageTriggers mDistanceToCenterTriggers;
    float mDistanceToCenterToTrigger = 0.0f;

    bool mAreTriggersRunning = false;
    bool mIsWithinTriggerDistance = false;
};

}  // namespace engine
