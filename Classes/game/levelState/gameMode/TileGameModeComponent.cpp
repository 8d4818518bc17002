#include "game/levelState/gameMode/TileGameModeComponent.h"

#include "game/levelState/endConditions/ClearMinAmountOfTilesEndCondition.h"
#include "game/levelState/tiles/LetterTileComponent.h"

namespace game {

REGISTER_SERIALIZED_TYPE(TileGameModeComponent);

// Alone among the modes, this one takes no further end conditions from data, so it passes over the base mode's.
void TileGameModeComponent::onRegisterSerializedMembers() {
    FSMComponent::onRegisterSerializedMembers();  // NOLINT(bugprone-parent-virtual-call)
    registerMember<&TileGameModeComponent::mNumberOfTilesToClear>("NumberOfTilesToClear");
}

void TileGameModeComponent::onInitialize() {
    BaseGameModeComponent::onInitialize();
    setObjective(
        std::make_shared<ClearMinAmountOfTilesEndCondition>(LevelEndType::Win, mNumberOfTilesToClear, getOwner()));
}

bool TileGameModeComponent::shouldObjectiveObjectFlyup(const engine::SceneObject* object) const {
    return object->getComponent<LetterTileComponent>() != nullptr;
}

}  // namespace game
