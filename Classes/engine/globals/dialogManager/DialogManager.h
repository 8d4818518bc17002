#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/globals/BaseGlobal.h"

namespace engine {

class IDialogSpawnData;
class SceneState;

/// Keeps the spawnable dialog records, and shows a dialog once a given state has been popped.
class DialogManager : public BaseGlobal {
public:
    void setupInitializationPhases(InitializationManagerComponent* component) override;

    /// `key` names a document, so it includes "configData/". The record is loaded on first use.
    std::shared_ptr<IDialogSpawnData> getSpawnData(const std::string& key);
    /// Loads the record afresh.
    void addToMap(const std::string& key);

    /// Spawns the dialog in the frame after the current state is popped. Only one can wait at a time.
    void setupDialogToSpawnWhenScenePops(std::shared_ptr<IDialogSpawnData> record);

protected:
    virtual void initialize();

private:
    void scenePoppedSpawnCallback(SceneState* state);
    void scenePoppedSpawnCallbackInternal();

    std::map<std::string, std::shared_ptr<IDialogSpawnData>> mSpawnData;
    std::shared_ptr<IDialogSpawnData> mSceneStatePoppedSpawnData;
};

}  // namespace engine
