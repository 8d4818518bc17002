#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace engine {
class TouchComponent;
}

namespace game {

/// The dialog that offers downloaded content. It only reports the choice: the asset manager acts on it, and closes it.
class ContentUpdateDialogComponent : public engine::SceneComponent {
public:
    const engine::SignalDispatcher<>& getButtonOkPressedSignal() const { return mButtonOkPressedSignal; }
    const engine::SignalDispatcher<>& getDismissPressedSignal() const { return mDismissPressedSignal; }

protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void onButtonOkTapped() { mButtonOkPressedSignal(); }
    void onBackgroundTapped() { mDismissPressedSignal(); }

    engine::SceneObject* mButtonOk = nullptr;
    engine::SceneObject* mBackground = nullptr;
    engine::WeakPtr<engine::TouchComponent> mButtonOkTouch;
    engine::WeakPtr<engine::TouchComponent> mBackgroundTouch;
    engine::SignalDispatcher<> mButtonOkPressedSignal;
    engine::SignalDispatcher<> mDismissPressedSignal;
};

}  // namespace game
