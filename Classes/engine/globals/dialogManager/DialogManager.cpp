#include "engine/globals/dialogManager/DialogManager.h"

#include <utility>

#include "engine/globals/Config.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SerializedFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/blobConflictManager/BaseMergeableMembers.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/globals/dialogManager/IDialogSpawnData.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/serialization/SerializedValues.h"
#include "engine/utilities/UIUtilities.h"

namespace engine {
namespace {

constexpr const char* SAVED_DIALOGS_KEY = "dialogs/dialogsWithSerializedData";

}  // namespace

void DialogManager::setupInitializationPhases(InitializationManagerComponent* component) {
    registerPhase(component, initializationPhases::Main, &DialogManager::initialize, globals().getSerializedFactory(),
                  globals().getStateManager());
}

void DialogManager::initialize() {
    for (const std::string& key : config<SerializedVectorString>(SAVED_DIALOGS_KEY).getStrings()) {
        addToMap(key);
        IDialogSpawnData* const record = mSpawnData.at(key).get();
        globals().getBlobStorageManager().registerSerializedObject(key, record);
        if (auto* const mergeable = dynamic_cast<BaseMergeableMembers*>(record)) {
            mergeable->connectToBlobConflictManagerSignals();
        }
    }
    completeInitializationForPhase(initializationPhases::Main);
}

std::shared_ptr<IDialogSpawnData> DialogManager::getSpawnData(const std::string& key) {
    if (!mSpawnData.contains(key)) addToMap(key);
    return mSpawnData.at(key);
}

void DialogManager::addToMap(const std::string& key) {
    const std::shared_ptr<Serialized> object = globals().getSerializedFactory().createSerializedObject(key);
    auto record = std::dynamic_pointer_cast<IDialogSpawnData>(object);
    ENGINE_ASSERT(record, "Not a spawnable dialog record: " + key);
    record->setName(key);  // A saved record merges by this key.
    mSpawnData[key] = std::move(record);
}

void DialogManager::setupDialogToSpawnWhenScenePops(std::shared_ptr<IDialogSpawnData> record) {
    ENGINE_ASSERT(!mSceneStatePoppedSpawnData, "There is already a dialog set to be pushed when this state is popped");
    const auto currState = globals().getStateManager().getCurrentSceneState();
    ENGINE_ASSERT(currState,
                  "The current state is not a SceneState and thus does not have a signal for when it is popped");

    currState->getOnPoppedSignal().connect<&DialogManager::scenePoppedSpawnCallback>(this);
    mSceneStatePoppedSpawnData = std::move(record);
}

void DialogManager::scenePoppedSpawnCallback(SceneState* state) {
    // A pooled state comes back, and its next pop has nothing to do with this dialog.
    state->getOnPoppedSignal().disconnect<&DialogManager::scenePoppedSpawnCallback>(this);
    UIUtilities::runAtNextStep(this, [this] { scenePoppedSpawnCallbackInternal(); });
}

void DialogManager::scenePoppedSpawnCallbackInternal() {
    // Cleared first, so that the new dialog may line up a successor of its own.
    std::exchange(mSceneStatePoppedSpawnData, nullptr)->spawnDialog();
}

}  // namespace engine
