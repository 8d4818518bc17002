#pragma once

#include "game/levelState/gameMode/BaseGameModeComponent.h"

namespace game {

class CollectionEndCondition;

/// Collect what lies under the tiles, by clearing them, before the moves run out.
class CollectionGameModeComponent : public BaseGameModeComponent {
public:
    std::string getHudName() const override { return "objects/levels/HUD/collectionLevelHud"; }
    std::string getPreLevelIconName() const override { return "objects/levels/gameModes/collectionIcon"; }
    bool shouldObjectiveObjectFlyup(const engine::SceneObject* object) const override;

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;

private:
    int mNumberToCollect = 0;  ///< 0 asks for everything on the board.
    std::shared_ptr<CollectionEndCondition> mCollection;
};

}  // namespace game
