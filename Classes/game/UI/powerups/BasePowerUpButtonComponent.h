#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace game {

class PowerUpItem;

/// A button that shows a power-up, is locked where the level forbids that, and offers to buy one when there is none.
class BasePowerUpButtonComponent : public engine::SceneComponent {
public:
    static constexpr char LOCKED_POWERUP_PATH[] = "powerup_locked.png";
    static constexpr char BUY_DIALOG_FILE_PATH[] = "states/UI/powerups/purchasePowerUpDialog";

    static const PowerUpItem& getPowerUpItem(const std::string& name);

    bool canPowerUpsBeUsed() const;
    bool hasPowerUp() const;
    void showBuyDialog() const;

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;
    void onEnabled() override;
    void onDisabled() override;

    virtual void onTapped();

    /// Subclasses supply these three.
    virtual void performTappedAction();
    virtual std::string getLevelFileName() const;
    virtual bool isShownPregame() const;

    const PowerUpItem& getPowerUpItem() const { return getPowerUpItem(mPowerUp); }

    engine::WeakPtr<engine::SceneObject> mQuantityLabel;

private:
    void showSpriteSoon(std::string sprite, std::string atlas);
    void initializeSprite(const std::string& sprite, const std::string& atlas);

    std::string mPowerUp;  ///< The bare name, such as "HammerPowerUp".
    engine::WeakPtr<engine::SceneObject> mPowerupSprite;
    engine::WeakPtr<engine::SceneObject> mUnlockedView;
    engine::WeakPtr<engine::SceneObject> mLockedView;  ///< Says why, where the level forbids the power-up.
    std::string mDisabledSprite;
    std::string mDisabledSpriteAtlas;
    bool mDisableTouchOnDisableComponent = true;
    stage::Size mSpriteSize;  ///< Of the picture that the scene file gave; every later one is scaled to it.
};

}  // namespace game
