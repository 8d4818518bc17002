#pragma once

#include "engine/components/messages/triggers/BaseTriggerComponent.h"
#include "engine/utilities/DetachableView.h"

namespace engine {
class PushStateButtonComponent;
}

namespace game {

class LevelNodeComponent;

/// A stop on a city's map, a level or a gate: it leads to the next stop, and shows one of two views.
class LinkedNodeComponent : public engine::BaseTriggerComponent {
public:
    /// What a tap opens. Every kind of node overrides it.
    virtual void showDialog();
    /// Swaps the views, and switches the owner's touch component to match.
    virtual void setNodeEnabled(bool enabled);
    /// The view that is showing.
    virtual engine::SceneObject* getView() const;

    /// Null at the end of the road.
    engine::SceneObject* getNextNode() const { return mNext; }

    /// Null when a gate follows, or nothing.
    LevelNodeComponent* getNextLevelNode() const;

    engine::SceneObject* getEnabledView() const { return mEnabledView; }
    engine::SceneObject* getDisabledView() const { return mDisabledView; }

    void sendActiveTriggers() { trigger(mActiveTriggers); }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onEnabled() override { setNodeEnabled(true); }
    void onDisabled() override { setNodeEnabled(false); }

    /// The button of the view that is showing, if it has one.
    engine::PushStateButtonComponent* getViewButton() const;

private:
    engine::SceneObject* mNext = nullptr;
    engine::SceneObject* mEnabledView = nullptr;
    engine::SceneObject* mDisabledView = nullptr;
    engine::MessageTriggers mActiveTriggers;

    engine::DetachableView mHeldEnabledView;
    engine::DetachableView mHeldDisabledView;
};

}  // namespace game
