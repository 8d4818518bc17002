#pragma once

#include "game/UI/powerups/BasePowerUpButtonComponent.h"

namespace game {

/// A button of the level start dialog: a tap takes the power-up along, or leaves it behind again.
class SelectPowerUpButtonComponent : public BasePowerUpButtonComponent {
public:
    /// Carries the power-up's scene file.
    using Signal = engine::SignalDispatcher<std::string>;

    bool isSelected() const { return mIsSelected; }
    void setSelected(bool selected);

    const Signal& getSelectedSignal() const { return mSelectedSignal; }
    const Signal& getDeselectedSignal() const { return mDeselectedSignal; }

protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

    void performTappedAction() override { setSelected(!mIsSelected); }
    std::string getLevelFileName() const override;
    bool isShownPregame() const override { return true; }

private:
    void onQuantityChanged();
    void updateSelection();

    engine::SceneObject* mCheckmark = nullptr;
    bool mIsSelected = false;
    Signal mSelectedSignal;
    Signal mDeselectedSignal;
};

}  // namespace game
