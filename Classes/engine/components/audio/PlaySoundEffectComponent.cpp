/*
 * Turns messages, skeleton events and an automatic start into sound effects. Requests by key or
 * from a set are first resolved to a file name by `findSound` or `pickSound`, and one that finds
 * nothing ends there in silence. The rest go through `playSoundMessage` or the forceable
 * `playSoundThroughChannelMessage`, the two places where the audio manager is asked to play.
 */
#include "engine/components/audio/PlaySoundEffectComponent.h"

#include <cstdlib>

#include "engine/components/rendering/SpineAnimationComponent.h"
#include "engine/globals/Config.h"
#include "engine/globals/Globals.h"
#include "engine/globals/audioManager/AudioManager.h"
#include "engine/serialization/SerializedValues.h"
#include "engine/utilities/Overload.h"
#include "engine/utilities/UIUtilities.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(PlaySoundEffectComponent);

// Registered this early to hear the start of an animation that a skeleton sets while it is initialized.
PlaySoundEffectComponent::PlaySoundEffectComponent() {
    using Self = PlaySoundEffectComponent;
    // The channel methods are overloaded, so their bare address is ambiguous. These two pick the
    // form without `force` and the form with it.
    constexpr auto unforced = overload<const std::string&, const std::string&>;
    constexpr auto forceable = overload<const std::string&, const std::string&, bool>;

    // One message name has five handlers, which differ in their arguments: none for the default
    // sound, a file name, a name and channel, those two with `force`, and the four that come with
    // a skeleton event.
    registerMessage<&Self::play>(PLAY_SOUND_MESSAGE);
    registerMessage<&Self::playSoundMessage>(PLAY_SOUND_MESSAGE);
    registerMessage<unforced(&Self::playSoundThroughChannelMessage)>(PLAY_SOUND_MESSAGE);
    registerMessage<forceable(&Self::playSoundThroughChannelMessage)>(PLAY_SOUND_MESSAGE);
    registerMessage<&Self::playSoundAnimationEventMessage>(PLAY_SOUND_MESSAGE);

    registerMessage<&Self::playSoundByKeyMessage>(PLAY_SOUND_BY_KEY_MESSAGE);
    registerMessage<unforced(&Self::playSoundByKeyThroughChannelMessage)>(PLAY_SOUND_BY_KEY_MESSAGE);
    registerMessage<forceable(&Self::playSoundByKeyThroughChannelMessage)>(PLAY_SOUND_BY_KEY_MESSAGE);
    registerMessage<&Self::playSoundByKeyAnimationEventMessage>(PLAY_SOUND_BY_KEY_MESSAGE);

    registerMessage<&Self::playRandomSoundFromSet>(PLAY_RANDOM_SOUND_FROM_SET);
    registerMessage<unforced(&Self::playRandomSoundFromSetThroughChannel)>(PLAY_RANDOM_SOUND_FROM_SET);
    registerMessage<forceable(&Self::playRandomSoundFromSetThroughChannel)>(PLAY_RANDOM_SOUND_FROM_SET);

    // These two arrive with the same four arguments as a skeleton event, but the event is ignored
    // and the key is made from the animation that is playing.
    registerMessage<&Self::playSoundByKeyForAnimationStartMessage>(SpineAnimationComponent::ANIMATION_START);
    registerMessage<&Self::playSoundByKeyForAnimationCompleteMessage>(SpineAnimationComponent::ANIMATION_COMPLETE);
    registerMessage<&Self::setSoundKey>(SET_KEY);
    registerMessage<&Self::stopAllEffects>(STOP_ALL_EFFECTS);
}

void PlaySoundEffectComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&PlaySoundEffectComponent::mDefaultSoundEffectName>("DefaultSoundEffectName");
    registerMember<&PlaySoundEffectComponent::mPlayAutomatically>("PlayAutomatically");
    registerMember<&PlaySoundEffectComponent::mSoundKeys>("SoundKeys");
    registerMember<&PlaySoundEffectComponent::mIgnoreAnimationPosition>("IgnoreAnimationPosition");
}

void PlaySoundEffectComponent::onInitialize() {
    // The flag is on by default, yet a component that only answers messages stays silent here as
    // long as it has neither a default name nor an `AUTOMATIC_SOUND` key.
    if (mPlayAutomatically) play();
}

void PlaySoundEffectComponent::play() {
    if (mDefaultSoundEffectName.empty()) {
        playSoundByKeyMessage(AUTOMATIC_SOUND);
    } else {
        playSoundMessage(mDefaultSoundEffectName);
    }
}

void PlaySoundEffectComponent::playSoundMessage(const std::string& name) {
    globals().getAudioManager().playSoundEffect(name);
}

void PlaySoundEffectComponent::playSoundThroughChannelMessage(const std::string& name, const std::string& channel,
                                                              bool force) {
    globals().getAudioManager().playSoundEffect(name, channel, force);
}

void PlaySoundEffectComponent::stopAllEffects() { globals().getAudioManager().stopAllEffects(); }

// The pointer leads into `mSoundKeys`, so use it at once: a later `setSoundKey` for the same key
// changes the string behind it.
const std::string* PlaySoundEffectComponent::findSound(const std::string& key) const {
    const auto entry = mSoundKeys.find(key);
    return entry == mSoundKeys.end() ? nullptr : &entry->second;
}

void PlaySoundEffectComponent::playSoundByKeyMessage(const std::string& key) {
    if (const std::string* const name = findSound(key)) playSoundMessage(*name);
}

void PlaySoundEffectComponent::playSoundByKeyThroughChannelMessage(const std::string& key, const std::string& channel,
                                                                   bool force) {
    if (const std::string* const name = findSound(key)) playSoundThroughChannelMessage(*name, channel, force);
}

const std::vector<std::string>& PlaySoundEffectComponent::getSoundSet(const std::string& set) {
    // The set's name completes a config path: `steps` is read from `audioSoundSets/steps`.
    return config<SerializedVectorString>(AUDIO_SETS_DIRECTORY + set).getStrings();
}

const std::string* PlaySoundEffectComponent::pickSound(const std::string& set) {
    const auto& names = getSoundSet(set);
    // The test for an empty set also keeps the modulo from dividing by zero. `lrand48` is never
    // negative, so the cast keeps its value: with 3 names, a draw of 7 picks index 1. No pick is
    // remembered, so the same sound may come twice running.
    return names.empty() ? nullptr : &names[static_cast<std::size_t>(lrand48()) % names.size()];
}

void PlaySoundEffectComponent::playRandomSoundFromSet(const std::string& set) {
    if (const std::string* const name = pickSound(set)) playSoundMessage(*name);
}

void PlaySoundEffectComponent::playRandomSoundFromSetThroughChannel(const std::string& set, const std::string& channel,
                                                                    bool force) {
    if (const std::string* const name = pickSound(set)) playSoundThroughChannelMessage(*name, channel, force);
}

void PlaySoundEffectComponent::playSoundAnimationEventMessage(SpineAnimationComponent*, int, Event event, int) {
    // The event's text is taken as a file name here, but as a key in the handler below, so the
    // message chosen in the scene decides what the text must hold.
    playSoundMessage(event->text);
}

void PlaySoundEffectComponent::playSoundByKeyAnimationEventMessage(SpineAnimationComponent*, int, Event event, int) {
    playSoundByKeyMessage(event->text);
}

void PlaySoundEffectComponent::playSoundByKeyForAnimationStartMessage(SpineAnimationComponent* skeleton, int, Event,
                                                                      int) {
    playForCurrentAnimation(*skeleton, "_Start");
}

void PlaySoundEffectComponent::playSoundByKeyForAnimationCompleteMessage(SpineAnimationComponent* skeleton, int, Event,
                                                                         int) {
    playForCurrentAnimation(*skeleton, "_Complete");
}

// The key is the animation's name with the suffix added: `walk` looks up `walk_Start` when it
// starts and `walk_Complete` when it completes. An animation with no such key is silent, so sounds
// can be given to just some of them.
void PlaySoundEffectComponent::playForCurrentAnimation(const SpineAnimationComponent& skeleton, const char* keySuffix) {
    // When the position is ignored, neither check is made. Otherwise the owner must both belong to
    // the current state and be on the screen.
    const bool isHeard = mIgnoreAnimationPosition || (UIUtilities::isSceneObjectInCurrentState(getOwner()) &&
                                                      UIUtilities::isNodeOnScreen(getOwner()));
    const stage::TrackEntry* const entry = skeleton.getSkeletonAnimation()->getState().current();
    // With no current track entry there is no name to build a key from, so `entry` must be tested
    // before it is read.
    if (isHeard && entry) playSoundByKeyMessage(entry->animation->name + keySuffix);
}

}  // namespace engine
