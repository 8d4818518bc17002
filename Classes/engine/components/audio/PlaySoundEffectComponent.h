/*
 * Declares a component that is driven by message or by direct call. Its public methods form three
 * families, by file name, by key and from a set, each with a channel form whose shorter overload
 * passes `force` as false. The private handlers reduce a skeleton's messages to those same calls.
 * Lookups by key share `mSoundKeys`, which serialized data can fill and `setSoundKey` can change.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/componentsCore/SceneComponent.h"

namespace stage {
// Declaring it is enough here, as the header uses only pointers to it.
struct SkeletonEvent;
}

namespace engine {

class SpineAnimationComponent;

/// Plays sound effects by file name, by key or at random from a set, and along with the owner's skeleton.
///
/// A key that it does not hold plays nothing. A channel may refuse a sound unless it is forced.
class PlaySoundEffectComponent : public SceneComponent {
public:
    static constexpr char PLAY_SOUND_MESSAGE[] = "PlaySound";
    static constexpr char PLAY_SOUND_BY_KEY_MESSAGE[] = "PlaySoundByKey";
    static constexpr char PLAY_RANDOM_SOUND_FROM_SET[] = "PlayRandomSoundFromSet";
    static constexpr char SET_KEY[] = "SetSoundKey";
    static constexpr char STOP_ALL_EFFECTS[] = "StopAllEffects";
    // A key for `mSoundKeys` and not a message name, unlike the constants above.
    static constexpr char AUTOMATIC_SOUND[] = "AutomaticSound";
    // Set names are appended directly, so the slash at the end is needed.
    static constexpr char AUDIO_SETS_DIRECTORY[] = "audioSoundSets/";

    PlaySoundEffectComponent();

    /// The default effect, or else the one under `AUTOMATIC_SOUND`.
    void play();

    void playSoundMessage(const std::string& name);
    void playSoundThroughChannelMessage(const std::string& name, const std::string& channel, bool force);
    void playSoundThroughChannelMessage(const std::string& name, const std::string& channel) {
        playSoundThroughChannelMessage(name, channel, false);
    }

    void playSoundByKeyMessage(const std::string& key);
    void playSoundByKeyThroughChannelMessage(const std::string& key, const std::string& channel, bool force);
    void playSoundByKeyThroughChannelMessage(const std::string& key, const std::string& channel) {
        playSoundByKeyThroughChannelMessage(key, channel, false);
    }

    void playRandomSoundFromSet(const std::string& set);
    void playRandomSoundFromSetThroughChannel(const std::string& set, const std::string& channel, bool force);
    void playRandomSoundFromSetThroughChannel(const std::string& set, const std::string& channel) {
        playRandomSoundFromSetThroughChannel(set, channel, false);
    }

    // Static, so a set's file names can be read without a component.
    static const std::vector<std::string>& getSoundSet(const std::string& set);

    /// Adds the key, or replaces its file.
    void setSoundKey(const std::string& key, const std::string& name) { mSoundKeys[key] = name; }
    // Passes on no name, channel or owner, so it is not limited to the sounds that this component
    // started.
    void stopAllEffects();

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    using Event = const stage::SkeletonEvent*;

    // The parameters must match what the skeleton sends, so those that a handler does not use are
    // left unnamed and not removed.
    void playSoundAnimationEventMessage(SpineAnimationComponent*, int, Event event, int);
    void playSoundByKeyAnimationEventMessage(SpineAnimationComponent*, int, Event event, int);
    void playSoundByKeyForAnimationStartMessage(SpineAnimationComponent* skeleton, int, Event, int);
    void playSoundByKeyForAnimationCompleteMessage(SpineAnimationComponent* skeleton, int, Event, int);
    void playForCurrentAnimation(const SpineAnimationComponent& skeleton, const char* keySuffix);

    // Null when the key is not held, which callers must test for.
    const std::string* findSound(const std::string& key) const;
    // Null when the set is empty.
    static const std::string* pickSound(const std::string& set);

    std::string mDefaultSoundEffectName;
    // Read once, in `onInitialize`, so a later change plays nothing.
    bool mPlayAutomatically = true;
    std::map<std::string, std::string> mSoundKeys;
    // Bears only on the sounds for an animation's start and completion: other messages play
    // wherever the owner is.
    bool mIgnoreAnimationPosition = true;
};

}  // namespace engine
