#pragma once

#include "game/levelState/gameMode/BaseGameModeComponent.h"

namespace game {

/// Clear a number of letter tiles before the moves run out.
class TileGameModeComponent : public BaseGameModeComponent {
public:
    std::string getHudName() const override { return "objects/levels/HUD/tileLevelHud"; }
    std::string getPreLevelIconName() const override { return "objects/levels/gameModes/tileIcon"; }
    bool shouldObjectiveObjectFlyup(const engine::SceneObject* object) const override;

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    int mNumberOfTilesToClear = 0;
};

}  // namespace game
