#pragma once

#include <memory>
#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

class IDialogSpawnData;

/// Lines up one of the dialog manager's dialogs to follow the current state when that is popped.
class SpawnDialogComponent : public SceneComponent {
public:
    static constexpr char SPAWN_DIALOG[] = "SpawnDialogAfterScenePop";
    static constexpr char SPAWN_DIALOG_IGNORE_ELIGIBILITY[] = "SpawnDialogAfterScenePopIE";

    void spawnDialogAfterCurrentScenePops(const std::string& name);
    void spawnDialogAfterCurrentScenePopsIgnoreEligibility(const std::string& name);
    void setupDialogAfterPop(std::shared_ptr<IDialogSpawnData> data);

protected:
    void onInitialize() override;
};

}  // namespace engine
