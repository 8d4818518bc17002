/*
 * Registers the tutorial record for saving, writes changes to it and merges in another copy. Both
 * setters change an entry and save at once.
 */
#include "game/globals/TutorialProgressionManager.h"

#include "engine/globals/Globals.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"

namespace game {

void TutorialProgressionManager::setupInitializationPhases(engine::InitializationManagerComponent* component) {
    registerPhase(component, engine::initializationPhases::LoadLocalBlob, &TutorialProgressionManager::initialize,
                  engine::globals().getBlobStorageManager());
}

void TutorialProgressionManager::initialize() {
    // The data object is registered, not the manager, so `mData` must keep its address for as long
    // as the registration lasts.
    engine::globals().getBlobStorageManager().registerSerializedObject(BLOB_KEY, &mData);
    connectToBlobConflictManagerSignals();
    completeInitializationForPhase(engine::initializationPhases::LoadLocalBlob);
}

void TutorialProgressionManager::setShouldShow(const std::string& tutorial, bool show) {
    mData.getOrAdd(tutorial).show = show;
    engine::globals().getBlobStorageManager().saveBlob();
}

void TutorialProgressionManager::setShouldAllowSkip(const std::string& tutorial, bool allowSkip) {
    mData.getOrAdd(tutorial).allowSkip = allowSkip;
    engine::globals().getBlobStorageManager().saveBlob();
}

void TutorialProgressionManager::mergeIn(const Json::Value& blob) {
    // The blob is read into a temporary first, so a failed read changes nothing.
    TutorialProgressionManagerData other;
    if (readRecord(blob, BLOB_KEY, other)) mData.mergeIn(other);
}

}  // namespace game
