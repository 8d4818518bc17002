#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace engine {
class InitializationManagerComponent;
}  // namespace engine

namespace game {

/// Brings the game's managers into the engine's start-up, and may send a new player straight into the first level.
/// It belongs on the object that has the `engine::InitializationManagerComponent`.
class GameInitializationManagerComponent : public engine::SceneComponent {
protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    engine::InitializationManagerComponent* findInitialization() const;
    void onPreInitializationSequence();
    void onPostInitializationSequence();
};

}  // namespace game
