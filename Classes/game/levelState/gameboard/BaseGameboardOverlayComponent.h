#pragma once

#include <string>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace game {

/// Marks an object that is laid over the board, which finds it again by name.
class BaseGameboardOverlayComponent : public engine::BaseTriggerComponent {
public:
    static constexpr char OVERLAY_NAME[] = "INSPIRATION";

    std::string getName() const { return OVERLAY_NAME; }
};

}  // namespace game
