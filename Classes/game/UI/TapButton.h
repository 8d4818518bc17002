#pragma once

#include "engine/components/touch/TouchComponent.h"
#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// The base of a component that acts on a tap of its owner, for as long as the component is enabled.
template <typename Base = engine::SceneComponent>
class TapButton : public Base {
protected:
    void onInitialize() override {
        Base::onInitialize();
        if (const auto* const touch = this->getOwner()->template getComponent<engine::TouchComponent>()) {
            touch->getTappedSignal().template connect<&TapButton::onOwnerTapped>(this);
        } else {
            onTouchComponentMissing();
        }
    }

    virtual void onTapped() = 0;

    /// For a button that objects to an owner which cannot be tapped.
    virtual void onTouchComponentMissing() const {}

private:
    void onOwnerTapped() {
        if (this->isEnabled()) onTapped();
    }
};

}  // namespace game
