#pragma once

#include "engine/components/messages/triggers/BaseTriggerComponent.h"
#include "engine/components/utility/GroupsManagerComponent.h"

namespace game {

class GameboardComponent;
class PowerUpDescriptionBarComponent;
class PowerUpItem;
class PowerUpManagerComponent;
class TileSelectionComponent;

/// The life of a power-up: it is activated, described, then consumed or cancelled, and removes itself once the tiles
/// that it cleared are gone. Subclasses supply the effect.
class BasePowerUpComponent : public engine::BaseTriggerComponent {
public:
    virtual void activate();
    virtual void deactivate() { onCancelled(); }
    virtual void confirmActivation() { consumePowerUp(); }
    virtual bool canActivatePowerUp() const { return true; }

    static const PowerUpItem& getPowerUpItem(const std::string& name);
    const PowerUpItem& getPowerUpItem() const { return getPowerUpItem(mPowerUp); }

    bool requiresUserConfirmationToActivate() const { return mRequiresUserConfirmation; }
    bool isInIdleState() const { return mIsInIdleState; }

    /// Consumed or cancelled: a late tap on the bar must not do either again.
    bool isSpent() const { return mIsSpent; }

protected:
    void onRegisterSerializedMembers() override;
    void onSerializedMembersAssigned() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

    /// An effect that takes time overrides `onCompleted` with nothing, and calls `onFinishedInternal` at its end.
    virtual void onCompleted() { onFinishedInternal(); }
    virtual void onCancelled() { onFinishedInternal(); }
    virtual void performPowerUpAction();
    virtual void showDescription();

    /// Spends one item and performs the effect. On a busy board it does nothing, and does not try again.
    void consumePowerUp();
    void onFinishedInternal();

    /// Holds the board until this power-up has finished; tiles then drop.
    void blockGameboard();

    void setRequiresUserConfrimation(bool required) { mRequiresUserConfirmation = required; }
    void setDescriptionText(std::string text) { mDescriptionText = std::move(text); }

    GameboardComponent& getGameboard() const;
    TileSelectionComponent& getTileSelection() const;
    engine::GroupsManagerComponent& getGroupsManager() const;
    PowerUpManagerComponent& getPowerUpManager() const;
    PowerUpDescriptionBarComponent* getDescriptionBar() const;

private:
    void onGameboardStateChanged();
    void stopFollowingGameboard();
    void onTileClearGroupChanged(const engine::GroupsManagerComponent::GroupChangedEvent& event);
    void unblockGameboardThen(std::function<void()> next);
    void dropTiles();
    void removePowerup();

    void hideDescription();
    void setDescriptionButtonsVisible(bool visible);
    void disableCancelButton();

    std::string mPowerUp;  ///< The bare name, such as "HammerPowerUp".
    engine::MessageTriggers mPowerUpConsumedTriggers;
    std::string mDescriptionText;
    bool mRequiresUserConfirmation = false;
    bool mIsInIdleState = false;
    bool mHasBlockedGameboard = false;
    bool mIsSpent = false;
};

}  // namespace game
