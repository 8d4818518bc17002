/*
 * Picks one dialog from a list of config keys and schedules its push. A message, entry into the
 * scene and the popping of the state all lead to trySpawnDialog, which chooses the dialog and
 * queues an action; pushDialog then builds and pushes the state when that action runs.
 */
#include "engine/components/ui/DialogSpawnerComponent.h"

#include "engine/globals/Config.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/dialogManager/DialogSpawnData.h"
#include "engine/scenesCore/SceneState.h"
#include "stage/actions/Actions.h"

namespace engine {

namespace {

void pushDialog(const std::string& filePath, const std::shared_ptr<ISceneStateParameters>& parameters) {
    const auto state = globals().getSceneFactory().createSceneState(filePath);
    // Set before the push, so that the state already holds its parameters when it reaches the
    // stack.
    if (parameters) state->setSceneStateParameters(parameters);
    globals().getStateManager().pushState(state);
}

}  // namespace

REGISTER_SERIALIZED_TYPE(DialogSpawnerComponent);

void DialogSpawnerComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&DialogSpawnerComponent::mSpawnImmediately>("SpawnImmediately");
    registerReadOnlyMember<&DialogSpawnerComponent::mSpawnOnScenePopped>("SpawnOnScenePopped");
    registerReadOnlyMember<&DialogSpawnerComponent::mPossibleDialogsToSpawn>("PossibleDialogsToSpawn");
}

void DialogSpawnerComponent::onInitialize() {
    registerMessage<&DialogSpawnerComponent::spawnDialog>(MESSAGE_TRY_SPAWN_DIALOG);
    registerMessage<&DialogSpawnerComponent::setSpawnOnScenePopped>(MESSAGE_SPAWN_ON_SCENE_POPPED);
}

void DialogSpawnerComponent::onAddedToScene() {
    if (mSpawnImmediately) spawnDialog();
    // Connected whatever the flag says, because a message may still change the flag before the
    // state is popped.
    getOwner()->getSceneState()->getOnPoppedSignal().connectOnce<&DialogSpawnerComponent::onScenePopped>(this);
}

void DialogSpawnerComponent::onRemovedFromScene() {
    // The owner may no longer have a state at this point, and then there is no signal to leave.
    if (const SceneState* const state = getOwner()->getSceneState()) {
        state->getOnPoppedSignal().disconnect<&DialogSpawnerComponent::onScenePopped>(this);
    }
}

void DialogSpawnerComponent::onScenePopped() {
    if (mSpawnOnScenePopped) spawnDialog();
}

const DialogSpawnData* DialogSpawnerComponent::findBestDialogToSpawn() const {
    const DialogSpawnData* best = nullptr;
    for (const std::string& key : mPossibleDialogsToSpawn) {
        const auto& candidate = config<DialogSpawnData>(key);
        // The strict comparison keeps the earlier of two equals: priorities 2, 5, 5 give the
        // second entry.
        if (candidate.isEligibleToSpawn() && (!best || candidate.getPriority() > best->getPriority()))
            best = &candidate;
    }
    return best;
}

bool DialogSpawnerComponent::trySpawnDialog() {
    const DialogSpawnData* const best = findBestDialogToSpawn();
    if (!best) return false;

    // A state that is being popped runs no more actions.
    stage::Node* const runner = mSpawnOnScenePopped ? SceneState::getSharedDirectorScene() : getOwner();
    // The flag chooses the runner, not the occasion, so with it set a dialog requested by message
    // also runs on the shared scene. The bound call stores its own copies of the arguments and
    // needs nothing from this component later.
    runner->runAction(
        stage::actions::call(std::bind_front(pushDialog, best->getDialogFilePath(), best->getSceneStateParameters())));
    return true;
}

}  // namespace engine
