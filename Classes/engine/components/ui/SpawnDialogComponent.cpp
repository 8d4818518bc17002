/*
 * Answers two messages that carry a dialog's name by looking up its spawn data and handing it to
 * the dialog manager, to be spawned when the scene pops. One message asks the data first whether
 * it is eligible, the other skips that question. Both end in setupDialogAfterPop.
 */
#include "engine/components/ui/SpawnDialogComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/dialogManager/DialogManager.h"
#include "engine/globals/dialogManager/IDialogSpawnData.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(SpawnDialogComponent);

void SpawnDialogComponent::onInitialize() {
    registerMessage<&SpawnDialogComponent::spawnDialogAfterCurrentScenePops>(SPAWN_DIALOG);
    registerMessage<&SpawnDialogComponent::spawnDialogAfterCurrentScenePopsIgnoreEligibility>(
        SPAWN_DIALOG_IGNORE_ELIGIBILITY);
}

void SpawnDialogComponent::spawnDialogAfterCurrentScenePops(const std::string& name) {
    const auto data = globals().getDialogManager().getSpawnData(name);
    if (data->isEligible()) setupDialogAfterPop(data);
}

void SpawnDialogComponent::spawnDialogAfterCurrentScenePopsIgnoreEligibility(const std::string& name) {
    setupDialogAfterPop(globals().getDialogManager().getSpawnData(name));
}

void SpawnDialogComponent::setupDialogAfterPop(std::shared_ptr<IDialogSpawnData> data) {
    // Without a current state there is no pop to wait for, so the request is dropped.
    if (globals().getStateManager().getCurrentState()) {
        globals().getDialogManager().setupDialogToSpawnWhenScenePops(std::move(data));
    }
}

}  // namespace engine
