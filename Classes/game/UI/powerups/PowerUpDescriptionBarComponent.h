#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace engine {
class SpriteComponent;
}

namespace game {

class BasePowerUpComponent;

/// Says what the newest active power-up will do, with buttons to confirm and to cancel it.
class PowerUpDescriptionBarComponent : public engine::SceneComponent {
public:
    void setTitle(const std::string& text);
    void setDescription(const std::string& text);
    void setSprite(const std::string& sprite, const std::string& atlas);

    /// Moves the cancel button into the place of both when it stands alone.
    void alignButtons();

    engine::SceneObject* getConfirmButton() const { return mConfirmButton; }
    engine::SceneObject* getCancelButton() const { return mCancelButton; }

protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void onConfirmTapped();
    void onCancelTapped();
    BasePowerUpComponent* getActivePowerUp() const;

    engine::SpriteComponent* mPowerupSprite = nullptr;
    engine::SceneObject* mTitleLabel = nullptr;
    engine::SceneObject* mDescriptionLabel = nullptr;
    engine::SceneObject* mCancelButton = nullptr;
    engine::SceneObject* mConfirmButton = nullptr;
    float mOffsetForSingleCancelButton = 0.0f;
    float mCancelButtonY = 0.0f;
};

}  // namespace game
