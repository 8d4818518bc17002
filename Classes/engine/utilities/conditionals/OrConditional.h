#pragma once

#include "engine/utilities/conditionals/BaseSerializedConditional.h"

namespace engine {

/// Met when any of its conditions is, so never when it has none.
class OrConditional : public BaseSerializedConditional {
protected:
    void registerSerializedMembers() override;
    bool checkCondition() override;

private:
    Conditions mConditions;
};

}  // namespace engine
