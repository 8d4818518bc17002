/*
 * Turns messages to start or stop the music into calls on the audio manager.
 */
#include "engine/components/audio/MusicManipulationComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/audioManager/AudioManager.h"
#include "engine/utilities/Overload.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(MusicManipulationComponent);

MusicManipulationComponent::MusicManipulationComponent() {
    registerMessage<&MusicManipulationComponent::stopMusic>(STOP_MUSIC);
    // Two handlers share this message and differ in their arguments: a name alone loops the music,
    // while a name with a bool lets the sender choose.
    registerMessage<overload<const std::string&>(&MusicManipulationComponent::playMusic)>(PLAY_MUSIC);
    registerMessage<overload<const std::string&, bool>(&MusicManipulationComponent::playMusic)>(PLAY_MUSIC);
}

void MusicManipulationComponent::playMusic(const std::string& name, bool loop) {
    globals().getAudioManager().setAndPlayMusic(name, loop);
}

void MusicManipulationComponent::stopMusic() { globals().getAudioManager().stopMusic(); }

}  // namespace engine
