/*
 * Forwards taps on its owner to the scene's level status manager, which is told that the level
 * failed because the player quit.
 */
#include "game/UI/settings/TrackQuitLevelButtonComponent.h"

#include "engine/components/touch/Touchable.h"
#include "engine/globals/TrackingVocabulary.h"
#include "game/levelState/LevelStatusManagerComponent.h"

namespace game {

namespace tracking = engine::tracking;

REGISTER_SERIALIZED_TYPE(TrackQuitLevelButtonComponent);

void TrackQuitLevelButtonComponent::onInitialize() {
    engine::tapsOn(getOwner()).connect<&TrackQuitLevelButtonComponent::onQuitButtonTapped>(this);
}

void TrackQuitLevelButtonComponent::onQuitButtonTapped() {
    // Looked up at the tap, so the manager need not exist yet when this button is initialized.
    requireRootComponent<LevelStatusManagerComponent>("Scene must have a LevelStatusManagerComponent")
        .onLevelFail(tracking::LEVEL_QUIT);
}

}  // namespace game
