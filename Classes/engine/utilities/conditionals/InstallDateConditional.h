#pragma once

#include <limits>

#include "engine/utilities/conditionals/BaseSerializedConditional.h"

namespace engine {

/// Met from day "InstallDayAfter" up to, but not on, day "InstallDayBefore". The install begins day 0.
class InstallDateConditional : public BaseSerializedConditional {
protected:
    void registerSerializedMembers() override;
    bool checkCondition() override;

private:
    int mInstallDayAfter = 0;
    int mInstallDayBefore = std::numeric_limits<int>::max();
};

}  // namespace engine
