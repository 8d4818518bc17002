#pragma once

#include "engine/utilities/conditionals/BaseSerializedConditional.h"

namespace engine {

/// Met when all of its conditions are, so also when it has none.
class AndConditional : public BaseSerializedConditional {
protected:
    void registerSerializedMembers() override;
    bool checkCondition() override;

private:
    Conditions mConditions;
};

}  // namespace engine
