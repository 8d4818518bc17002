#pragma once

#include <string>

#include "engine/utilities/conditionals/BaseSerializedConditional.h"

namespace engine {

/// Met when the named state is on top of the stack or, if asked for, just below the top.
class CurrentStateConditional : public BaseSerializedConditional {
protected:
    void registerSerializedMembers() override;
    bool checkCondition() override;

private:
    std::string mCurrentStateName;
    bool mCheckPreviousState = false;
};

}  // namespace engine
