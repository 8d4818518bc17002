/*
 * Hooks the game into the engine's start-up through two signals of the
 * InitializationManagerComponent on the same owner. Enabling connects both handlers and disabling
 * disconnects them. The first initializes the game's globals; the second reads level progression
 * from those globals and may replace the next state.
 */
#include "game/GameInitializationManagerComponent.h"

#include "engine/globals/ExperimentManager.h"
#include "engine/globals/Globals.h"
#include "engine/globals/InitializationManagerComponent.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/levelState/LevelNames.h"

namespace game {

REGISTER_SERIALIZED_TYPE(GameInitializationManagerComponent);

// Looks the component up anew on each call instead of keeping a pointer; callers handle a null
// result by doing nothing.
engine::InitializationManagerComponent* GameInitializationManagerComponent::findInitialization() const {
    return getOwner()->getComponent<engine::InitializationManagerComponent>();
}

void GameInitializationManagerComponent::onEnabled() {
    const auto* const initialization = findInitialization();
    if (!initialization) return;
    initialization->getPreInitializationSequenceSignal()
        .connect<&GameInitializationManagerComponent::onPreInitializationSequence>(this);
    initialization->getPostInitializationSequenceSignal()
        .connect<&GameInitializationManagerComponent::onPostInitializationSequence>(this);
}

void GameInitializationManagerComponent::onDisabled() {
    const auto* const initialization = findInitialization();
    if (!initialization) return;
    // Mirrors onEnabled signal for signal; a handler connected there must be disconnected here, or
    // it would still be called while this component is disabled.
    initialization->getPreInitializationSequenceSignal()
        .disconnect<&GameInitializationManagerComponent::onPreInitializationSequence>(this);
    initialization->getPostInitializationSequenceSignal()
        .disconnect<&GameInitializationManagerComponent::onPostInitializationSequence>(this);
}

void GameInitializationManagerComponent::onPreInitializationSequence() {
    if (auto* const initialization = findInitialization()) gameGlobals().initialize(initialization);
}

void GameInitializationManagerComponent::onPostInitializationSequence() {
    auto* const initialization = findInitialization();
    // Outside the experiment the next state stays as the engine component has it.
    if (!initialization || !engine::globals().getExperiment().isEnabled(engine::experiments::LANDING_PAGE_INSTALL))
        return;

    LevelProgressionManager& progression = gameGlobals().getLevelProgressionManager();
    // A player who has beaten the first level is not sent back to it.
    if (progression.isLevelBeaten(levelPaths::FIRST_LEVEL)) return;
    // Progression is told of the level too, so that its last played level agrees with the state
    // about to open.
    progression.setLastPlayedLevelName(levelPaths::FIRST_LEVEL);
    initialization->setNextStateName(levelPaths::FIRST_LEVEL);
}

}  // namespace game
