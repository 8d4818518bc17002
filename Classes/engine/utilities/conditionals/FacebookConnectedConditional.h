#pragma once

#include "engine/utilities/conditionals/BaseSerializedConditional.h"

namespace engine {

/// Met while the player is signed in to Facebook.
class FacebookConnectedConditional : public BaseSerializedConditional {
protected:
    bool checkCondition() override;
};

}  // namespace engine
