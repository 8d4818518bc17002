#pragma once

#include "engine/components/transitions/PopStateComponent.h"
#include "stage/input/Listeners.h"

namespace engine {

/// Pops when its owner is tapped, or the owner's key is released. It does not answer "PopState".
class PopStateButtonComponent : public PopStateComponent {
public:
    void onTapped(stage::Touch*) { beginPoppingState(); }
    void onTapped(stage::KeyCode) { beginPoppingState(); }

protected:
    void onInitialize() override;
};

}  // namespace engine
