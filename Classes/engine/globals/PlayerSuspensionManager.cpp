/*
 * Keeps the suspension as a timestamp in the saved game, where 0 means not suspended, and shows a
 * blocking screen on request. While that screen is up, its own update signal drives `update`,
 * which takes it down once a merge or a reset has cleared the timestamp.
 */
#include "engine/globals/PlayerSuspensionManager.h"

#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/UIUtilities.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(PlayerSuspensionManager);

void PlayerSuspensionManager::registerSerializedMembers() {
    registerMember<&PlayerSuspensionManager::mSuspensionTimestamp>("SuspensionTimestamp");
}

void PlayerSuspensionManager::setupInitializationPhases(InitializationManagerComponent* component) {
    registerPhase(component, initializationPhases::LoadLocalBlob, &PlayerSuspensionManager::initialize);
}

void PlayerSuspensionManager::initialize() {
    globals().getBlobStorageManager().registerSerializedObject(BLOB_KEY, this);
    connectToBlobConflictManagerSignals();
    completeInitializationForPhase(initializationPhases::LoadLocalBlob);
}

void PlayerSuspensionManager::showSuspensionDialog() {
    UIUtilities::runAtNextStep(this, [this] { pushScreen(); });
}

void PlayerSuspensionManager::pushScreen() {
    // Only one screen is watched, so a second one would stay for good.
    if (!mScreen.expired()) return;

    const auto screen = globals().getSceneFactory().createSceneState(SUSPENDED_ACCOUNT_STATE);
    mScreen = screen;
    globals().getStateManager().pushState(screen);
    screen->getRoot()->getUpdateSignal().connect<&PlayerSuspensionManager::update>(this);
}

void PlayerSuspensionManager::update() {
    const auto screen = mScreen.lock();
    // The screen also stays while another state is on top of it, and is removed once it is current
    // again.
    if (isPlayerSuspended() || !screen || screen != globals().getStateManager().getCurrentSceneState()) return;

    screen->getRoot()->getUpdateSignal().disconnect<&PlayerSuspensionManager::update>(this);
    mScreen.reset();
    // Put off because this runs inside the screen's own update signal. The captured pointer keeps
    // the screen alive until then.
    UIUtilities::runAtNextStep(this, [screen] { globals().getStateManager().removeState(screen); });
}

void PlayerSuspensionManager::mergeIn(const Json::Value& blob) {
    PlayerSuspensionManager incoming;
    // A blob without the record leaves the suspension as it is; a record with 0 lifts it.
    if (readRecord(blob, BLOB_KEY, incoming)) mSuspensionTimestamp = incoming.mSuspensionTimestamp;
}

}  // namespace engine
