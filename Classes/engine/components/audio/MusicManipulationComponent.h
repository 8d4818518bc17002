#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// Lets scene files start and stop the music, which outlives the component.
class MusicManipulationComponent : public SceneComponent {
public:
    static constexpr char PLAY_MUSIC[] = "PlayMusic";
    static constexpr char STOP_MUSIC[] = "StopMusic";

    MusicManipulationComponent();

    void playMusic(const std::string& name, bool loop);
    void playMusic(const std::string& name) { playMusic(name, true); }
    void stopMusic();
};

}  // namespace engine
