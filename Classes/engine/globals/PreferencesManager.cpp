/*
 * Keeps two maps with the same keys, one for the values and one for the times they were set, and
 * saves both with the game. Single edits and merges pass through `change`, while `replaceWith`
 * swaps whole maps and then works out which keys to announce.
 */
#include "engine/globals/PreferencesManager.h"

#include <utility>

#include "engine/globals/CacheManager/CacheManager.h"
#include "engine/globals/Config.h"
#include "engine/globals/Globals.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/serialization/SerializedValues.h"
#include "engine/utilities/MapUtilities.h"
#include "engine/utilities/TimeUtilities.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(PreferencesManager);

void PreferencesManager::registerSerializedMembers() {
    registerMember<&PreferencesManager::mPreferencesBool>("PreferencesBool");
    registerMember<&PreferencesManager::mTimestamps>("Timestamps");
}

void PreferencesManager::setupInitializationPhases(InitializationManagerComponent* component) {
    registerPhase(component, initializationPhases::LoadLocalBlob, &PreferencesManager::initialize,
                  globals().getCacheManager());
}

void PreferencesManager::initialize() {
    globals().getBlobStorageManager().registerSerializedObject(BLOB_KEY, this);
    connectToBlobConflictManagerSignals();
    loadDefaults();
    completeInitializationForPhase(initializationPhases::LoadLocalBlob);
}

void PreferencesManager::loadDefaults() {
    for (const auto& [key, value] : config<SerializedMapBool>(PREFERENCES_DEFAULT).getMap()) {
        // An existing key keeps both its value and its time, so this can be called again without
        // undoing the player's choices.
        if (mPreferencesBool.emplace(key, value).second) mTimestamps[key] = 0;
    }
}

bool PreferencesManager::getPreferenceBool(const std::string& key) const {
    ENGINE_ASSERT(mPreferencesBool.count(key), "No preference set (or default found) for key " + key);
    return mPreferencesBool.at(key);
}

unsigned PreferencesManager::getTimestampForPreference(const std::string& key) const {
    return valueOr(mTimestamps, key);
}

void PreferencesManager::setPreference(const std::string& key, bool value) {
    change(key, value, static_cast<unsigned>(TimeUtilities::getCurrentTime()));
    // Saves even if the value is the same, because the time has changed.
    globals().getBlobStorageManager().saveBlob();
}

void PreferencesManager::change(const std::string& key, bool value, unsigned time) {
    // A key without a value counts as false here: setting it to true is announced, setting it to
    // false is not.
    if (value != valueOr(mPreferencesBool, key)) mPreferenceChangedSignal(key, value);
    mPreferencesBool[key] = value;
    mTimestamps[key] = time;
}

void PreferencesManager::mergeIn(const Json::Value& blob) {
    PreferencesManager incoming;
    if (!readRecord(blob, BLOB_KEY, incoming)) return;
    // Keys that the incoming record does not hold keep their present values.
    for (const auto& [key, value] : incoming.mPreferencesBool) {
        change(key, value, incoming.getTimestampForPreference(key));
    }
}

// In one step, so that listeners hear only of the keys that end up different, and never of a passing default.
void PreferencesManager::replaceWith(const Json::Value& blob) {
    PreferencesManager incoming;
    if (!readRecord(blob, BLOB_KEY, incoming)) incoming.loadDefaults();

    Preferences before = std::exchange(mPreferencesBool, incoming.mPreferencesBool);
    mTimestamps = incoming.mTimestamps;
    // Adds the new keys as false, so that the loop below covers old and new keys alike. Going from
    // sound on to a record with just music on announces sound as false and music as true. The loop
    // walks this local copy, so a listener may change preferences meanwhile.
    for (const auto& [key, value] : mPreferencesBool) before.emplace(key, false);
    for (const auto& [key, oldValue] : before) {
        if (const bool value = valueOr(mPreferencesBool, key); value != oldValue) mPreferenceChangedSignal(key, value);
    }
}

// An empty value holds no record, so `replaceWith` falls back to the defaults and announces the
// differences.
void PreferencesManager::reset() { replaceWith(Json::Value()); }

}  // namespace engine
