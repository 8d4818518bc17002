/*
 * Makes the golf token findable by group and reports when it stops. It joins its groups once, at
 * initialization, and turns its departure from the moving group into the moved signal that an
 * active goal listens to. While it is in the scene it also listens to the golf mode, and shrinks
 * away when all goals are reached.
 */
#include "game/levelState/golfTiles/TokenTileComponent.h"

#include "engine/components/utility/GroupsComponent.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/gameMode/GolfGameModeComponent.h"
#include "game/levelState/gameboard/GameboardStates.h"
#include "game/levelState/tiles/TileMovementComponent.h"
#include "stage/actions/Actions.h"

namespace game {

namespace {

constexpr float SHRINK_SECONDS = 0.4f;

}  // namespace

REGISTER_SERIALIZED_TYPE(TokenTileComponent);

void TokenTileComponent::onInitialize() {
    // Unlike a goal, a token cannot do without this component: both the lookup by goals and the
    // moved signal depend on it.
    auto& groups = getOwner()->requireComponent<engine::GroupsComponent>("A token must have a GroupsComponent");
    groups.joinGroup(levelGroups::of<TokenTileComponent>());
    groups.joinGroup(GameboardComponent::PanCameraState::PANNING_END_POSITION_GROUP);
    groups.joinGroup(GameboardComponent::MoveCameraState::MOVE_CAMERA_GROUP);
    groups.getLeftGroupSignal().connect<&TokenTileComponent::onLeftGroup>(this);
}

void TokenTileComponent::onAddedToScene() {
    const auto& golf = requireRootComponent<GolfGameModeComponent>(
        "There must be a GolfGameModeComponent setup for this TokenTileComponent!");
    golf.getAllGoalsReachedSignal().connect<&TokenTileComponent::clearToken>(this);
}

void TokenTileComponent::onRemovedFromScene() {
    // The golf mode may already be gone when the token leaves, so here it is looked up without
    // being required.
    if (const auto* const golf = getRootComponent<GolfGameModeComponent>()) {
        golf->getAllGoalsReachedSignal().disconnect<&TokenTileComponent::clearToken>(this);
    }
}

void TokenTileComponent::clearToken() {
    using namespace stage::actions;
    // The sequence removes the token only after it has shrunk to nothing.
    getOwner()->runAction(sequence(scaleTo(SHRINK_SECONDS, 0.0f), removeSelf()));
}

void TokenTileComponent::onLeftGroup(engine::GroupsComponent* /*groups*/, const std::string& name) {
    // Leaving any other group says nothing about movement and is ignored.
    if (name == TileMovementComponent::MOVING_GROUP_NAME) mTokenMovedSignal();
}

}  // namespace game
