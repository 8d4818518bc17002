#pragma once

#include <memory>
#include <string>

#include "engine/scenesCore/ISceneStateParameters.h"
#include "engine/utilities/conditionals/BaseSerializedConditional.h"

namespace engine {

/// A candidate for a dialog spawner, which shows the eligible one of the highest priority.
class DialogSpawnData : public Serialized {
public:
    int getPriority() const { return mPriority; }
    const std::string& getDialogFilePath() const { return mDialogFilePath; }
    bool isEligibleToSpawn() const { return areAllConditionsMet(mEligibilityConditions); }
    std::shared_ptr<ISceneStateParameters> getSceneStateParameters() const { return mSceneParameters; }

protected:
    void registerSerializedMembers() override;

private:
    int mPriority = 0;
    std::string mDialogFilePath;
    Conditions mEligibilityConditions;
    std::shared_ptr<ISceneStateParameters> mSceneParameters;
};

}  // namespace engine
