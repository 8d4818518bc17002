#pragma once

#include "engine/utilities/conditionals/BaseSerializedConditional.h"

namespace engine {

/// Met throughout the player's first session.
class FirstSessionConditional : public BaseSerializedConditional {
protected:
    bool checkCondition() override;
};

}  // namespace engine
