#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace engine {
class SpriteComponent;
}

namespace game {

class BasePowerUpComponent;
enum class Direction;

/// Says what the newest active power-up will do, with buttons to confirm and to cancel it. Over a board turned on its
/// side the bar runs up the screen, so its text then shows in a narrow block of its own that stays upright.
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
    void onCancelButtonSwitched(bool isTouchable);
    BasePowerUpComponent* getActivePowerUp() const;
    void onGravityChanged(Direction gravity);

    engine::SpriteComponent* mPowerupSprite = nullptr;
    engine::SceneObject* mTitleLabel = nullptr;
    engine::SceneObject* mDescriptionLabel = nullptr;
    engine::SceneObject* mUprightText = nullptr;  ///< Holds the two labels above.
    engine::SceneObject* mSidewaysText = nullptr;
    engine::SceneObject* mSidewaysTitleLabel = nullptr;
    engine::SceneObject* mSidewaysDescriptionLabel = nullptr;
    engine::SceneObject* mCancelButton = nullptr;
    engine::SceneObject* mConfirmButton = nullptr;
    float mOffsetForSingleCancelButton = 0.0f;
    float mCancelButtonY = 0.0f;
};

}  // namespace game
