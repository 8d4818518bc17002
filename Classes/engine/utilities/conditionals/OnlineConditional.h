#pragma once

#include "engine/utilities/conditionals/BaseSerializedConditional.h"

namespace engine {

/// Met while the device is online.
class OnlineConditional : public BaseSerializedConditional {
protected:
    bool checkCondition() override;
};

}  // namespace engine
