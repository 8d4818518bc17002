#pragma once

#include <memory>

#include "game/levelState/hazards/BaseHazardTileComponent.h"

namespace engine {
class LabelComponent;
}

namespace game {

class BombLevelEndCondition;
class CountdownTriggerComponent;
class TileOutlineComponent;

/// Counts down once a turn, and loses the level if its tile is still on the board at zero.
class BombHazardTileComponent : public BaseHazardTileComponent {
public:
    virtual bool canBeSelected() const;

    void addToTime(int turns);
    /// The first showing leaves out the danger zone's triggers.
    void updateAppearance(bool initial);

    void onPostTilesTriggered();
    void onTileCleared(engine::SceneObject* tile);

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void reset();

    engine::LabelComponent* mCountdownTimerLabel = nullptr;
    engine::SceneObject* mCounterObject = nullptr;
    engine::SceneObject* mOutlineObject = nullptr;
    std::shared_ptr<BombLevelEndCondition> mBombLevelEndCondition;  ///< Shared with the game mode.

    int mAuthoredCountdown = 0;
    TileOutlineComponent* mOutline = nullptr;
    CountdownTriggerComponent* mTileCountdown = nullptr;
    CountdownTriggerComponent* mCounterCountdown = nullptr;
    CountdownTriggerComponent* mLabelCountdown = nullptr;
    CountdownTriggerComponent* mOutlineCountdown = nullptr;
};

}  // namespace game
