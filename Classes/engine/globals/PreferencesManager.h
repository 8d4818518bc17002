#pragma once

#include <map>
#include <string>

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/blobConflictManager/BaseMergeableMembers.h"
#include "engine/serialization/Serialized.h"

namespace engine {

/// The keys that code asks for. Each has its default in the config record "preferenceDefaults".
namespace preferences {
inline constexpr char SOUND_ENABLED[] = "soundEnabled";
inline constexpr char MUSIC_ENABLED[] = "musicEnabled";
inline constexpr char HINTS_ENABLED[] = "hintsEnabled";
inline constexpr char TILT_HINTS_ENABLED[] = "tiltHintsEnabled";
}  // namespace preferences

/// The player's on/off settings. They are part of the saved game, and so follow the player between devices.
class PreferencesManager : public BaseGlobal, public Serialized, public BaseMergeableMembers {
public:
    using Preferences = std::map<std::string, bool>;

    static constexpr char BLOB_KEY[] = "PreferencesManager";
    static constexpr char PREFERENCES_DEFAULT[] = "preferenceDefaults";

    void setupInitializationPhases(InitializationManagerComponent* component) override;

    /// A key with neither a value nor a default is fatal.
    bool getPreferenceBool(const std::string& key) const;
    void setPreference(const std::string& key, bool value);
    /// When the player last set it, in seconds since the epoch; 0 for a default.
    unsigned getTimestampForPreference(const std::string& key) const;
    const Preferences& getAllPreferences() const { return mPreferencesBool; }

    /// Gives each key that has no value its default.
    void loadDefaults();

    /// Take the new value from the signal: it may not have been stored yet.
    const SignalDispatcher<std::string, bool>& getPreferenceChangedSignal() const { return mPreferenceChangedSignal; }

    /// The incoming values win, whatever their times.
    void mergeIn(const Json::Value& blob) override;
    void replaceWith(const Json::Value& blob) override;
    void reset() override;

protected:
    void registerSerializedMembers() override;
    void onSerializedMembersAssigned() override { loadDefaults(); }

private:
    void initialize();
    void change(const std::string& key, bool value, unsigned time);

    Preferences mPreferencesBool;
    std::map<std::string, unsigned> mTimestamps;
    SignalDispatcher<std::string, bool> mPreferenceChangedSignal;
};

}  // namespace engine
