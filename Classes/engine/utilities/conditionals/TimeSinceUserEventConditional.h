#pragma once

#include <string>

#include "engine/utilities/conditionals/BaseSerializedConditional.h"

namespace engine {

/// Met once enough time has passed since an event of the user statistics, whose name may hold "[key]"s.
class TimeSinceUserEventConditional : public BaseSerializedConditional {
protected:
    void registerSerializedMembers() override;
    bool checkCondition() override;

private:
    std::string mEventName;
    unsigned mMinimumTimeSinceEventSeconds = 0;
    bool mPersistForSession = false;
    bool mUseServerTime = false;
    bool mFailOnNoServerTime = false;
    bool mMetOnNoEvent = true;
};

}  // namespace engine
