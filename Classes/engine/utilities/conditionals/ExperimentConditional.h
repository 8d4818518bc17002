#pragma once

#include <string>

#include "engine/utilities/conditionals/BaseSerializedConditional.h"

namespace game {

/// Met for the players who have the given variant of an experiment.
class ExperimentConditional : public engine::BaseSerializedConditional {
protected:
    void registerSerializedMembers() override;
    bool checkCondition() override;

private:
    std::string mExperimentName;
    int mVariant = 0;
};

}  // namespace game
