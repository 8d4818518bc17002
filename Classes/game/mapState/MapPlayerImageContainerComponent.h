#pragma once

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace game {

/// The player's marker on a map. It travels to a newly reached node, and may open that node's dialog on arrival.
class MapPlayerImageContainerComponent : public engine::BaseTriggerComponent {
public:
    engine::SceneObject* getPlayerImageContainer() const { return mPlayerContainer; }
    float getDelay() const { return mDelay; }

    /// `point` is in the space of the owner's parent. Input is off until the journey has ended.
    void moveToPointAndShouldAutoStartNextLevel(stage::Vec2 point, bool autoStart, engine::SceneObject* targetNode);

    void triggerAnimations() { trigger(mMessageTriggers); }
    void translateToPoint(stage::Vec2 point) const;
    void openNextNodeDialog(const engine::SceneObject* node) const;
    void showContentUpdateDialog();

protected:
    void onRegisterSerializedMembers() override;

private:
    void arrive(bool offersContentUpdate, const engine::SceneObject* nodeToOpen);
    void onContentUpdateDialogClosed(bool wasApplied);

    float mDuration = 0.0f;
    float mAutoPopAfterDelay = 0.0f;  ///< The rest after the move.
    float mDelay = 0.0f;              ///< The wait before it.
    engine::SceneObject* mPlayerContainer = nullptr;
    engine::MessageTriggers mMessageTriggers;

    const engine::SceneObject* mPendingNode = nullptr;  ///< Opens if the player turns the new content down.
};

}  // namespace game
