#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// A switch made of two tappable objects, one for each position.
class ToggleButtonComponent : public SceneComponent {
public:
    bool isToggledOn() const { return mIsToggledOn; }
    /// Fires the signal even when nothing changes.
    void setToggledOn(bool on);
    void toggle() { setToggledOn(!mIsToggledOn); }

    /// Shows the view of the current position, and makes only that one tappable.
    void refreshView();

    SceneObject* getOnView() const { return mOnView; }
    SceneObject* getOffView() const { return mOffView; }
    const SignalDispatcher<bool, ToggleButtonComponent*>& getToggledSignal() const { return mToggledSignal; }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void onTappedOnView();
    void onTappedOffView();

    WeakPtr<SceneObject> mOnView;
    WeakPtr<SceneObject> mOffView;
    bool mIsToggledOn = false;
    SignalDispatcher<bool, ToggleButtonComponent*> mToggledSignal;
};

}  // namespace engine
