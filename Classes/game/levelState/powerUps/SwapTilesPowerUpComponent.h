#pragma once

#include <array>

#include "game/levelState/powerUps/BaseInteractablePowerUpComponent.h"

namespace game {

/// Makes two movable letter tiles of the player's choice trade places.
class SwapTilesPowerUpComponent : public BaseInteractablePowerUpComponent {
public:
    void deactivate() override;

protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;
    void startUserInteraction() override;
    void performPowerUpAction() override;

    /// Hears of the lists that the two tiles play.
    void onTriggersFinished(int listId) override;

    /// The swap ends when both tiles have arrived.
    void onCompleted() override {}

private:
    enum ListId { BeforeSwap = 2, AfterSwap = 3 };

    void onPowerupSelectionBegan();
    void onTileAdded();
    void playOnTiles(const engine::MessageTriggers& first, const engine::MessageTriggers& second, ListId id);
    void doSwap();
    void finishSwap();
    void setForwardingToGridSpaces(bool forwarding);
    void restoreConnectors();
    void releaseTouches();

    engine::MessageTriggers mTile1PreTriggers;
    engine::MessageTriggers mTile2PreTriggers;
    engine::MessageTriggers mTile1PostTriggers;
    engine::MessageTriggers mTile2PostTriggers;

    std::array<stage::Ref<engine::SceneObject>, 2> mTiles;
    std::vector<stage::Ref<engine::SceneObject>> mTilesWithoutConnector;
    std::size_t mFinishedLists = 0;
    bool mIsHoldingTouches = false;
};

}  // namespace game
