/*
 * Shows the title, description and picture of a power-up and passes taps on confirm and cancel to
 * the latest active one. Title and description are written to an upright and a sideways block, and
 * the board's gravity decides which block is visible. The power-up is looked up through the
 * manager at each tap, so the bar keeps no pointer to it. Entering the scene connects the signals
 * and records the cancel button's height; leaving it undoes both.
 */
#include "game/UI/powerups/PowerUpDescriptionBarComponent.h"

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/rendering/SpriteComponent.h"
#include "engine/components/touch/KeyboardComponent.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/utilities/UIUtilities.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/powerUps/BasePowerUpComponent.h"
#include "game/levelState/powerUps/PowerUpManagerComponent.h"

namespace game {
namespace {

// Does nothing without an object or a label on it, so a bar that lacks the sideways block can
// still be given its text.
void setText(const engine::SceneObject* object, const std::string& text) {
    if (auto* const label = object ? object->getComponent<engine::LabelComponent>() : nullptr)
        label->setString(text, true);
}

const engine::TouchComponent* touchOf(const engine::SceneObject* button) {
    return button ? button->getComponent<engine::TouchComponent>() : nullptr;
}

const engine::KeyboardComponent* keyboardOf(const engine::SceneObject* button) {
    return button ? button->getComponent<engine::KeyboardComponent>() : nullptr;
}

}  // namespace

REGISTER_SERIALIZED_TYPE(PowerUpDescriptionBarComponent);

void PowerUpDescriptionBarComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&PowerUpDescriptionBarComponent::mPowerupSprite>("PowerupSprite");
    registerMember<&PowerUpDescriptionBarComponent::mTitleLabel>("TitleLabel");
    registerMember<&PowerUpDescriptionBarComponent::mDescriptionLabel>("DescriptionLabel");
    registerMember<&PowerUpDescriptionBarComponent::mUprightText>("UprightText");
    registerMember<&PowerUpDescriptionBarComponent::mSidewaysText>("SidewaysText");
    registerMember<&PowerUpDescriptionBarComponent::mSidewaysTitleLabel>("SidewaysTitleLabel");
    registerMember<&PowerUpDescriptionBarComponent::mSidewaysDescriptionLabel>("SidewaysDescriptionLabel");
    registerMember<&PowerUpDescriptionBarComponent::mCancelButton>("CancelButton");
    registerMember<&PowerUpDescriptionBarComponent::mConfirmButton>("ConfirmButton");
    registerMember<&PowerUpDescriptionBarComponent::mOffsetForSingleCancelButton>("OffsetForSingleCancelButton");
}

void PowerUpDescriptionBarComponent::onAddedToScene() {
    ENGINE_ASSERT(mCancelButton, "No cancel button defined for the power up bar!");
    if (const auto* const touch = touchOf(mCancelButton))
        touch->getTappedSignal().connect<&PowerUpDescriptionBarComponent::onCancelTapped>(this);
    // The bar lies in front of the level's buttons, so its back key comes before the pause button's, but only while
    // the cancel button itself can be tapped: in a lesson, and once the power-up is spent, it cannot.
    if (const auto* const keyboard = keyboardOf(mCancelButton)) {
        // The key shares the tap's handler, so both pass the same checks before they cancel.
        keyboard->getKeyReleasedSignal().connect<&PowerUpDescriptionBarComponent::onCancelTapped>(this);
        if (const auto* const touch = touchOf(mCancelButton)) {
            touch->getComponentEnabledStatusChangedSignal()
                .connect<&PowerUpDescriptionBarComponent::onCancelButtonSwitched>(this);
            // The signal reports later switches only, so the key is matched to the button's
            // present state here.
            onCancelButtonSwitched(touch->isEnabled());
        }
    }
    if (const auto* const touch = touchOf(mConfirmButton))
        touch->getTappedSignal().connect<&PowerUpDescriptionBarComponent::onConfirmTapped>(this);
    // Recorded before alignButtons can move the button, as every later position is worked out from
    // this height.
    mCancelButtonY = mCancelButton->getPositionY();
    if (const auto* const gameboard = getRootComponent<GameboardComponent>()) {
        gameboard->getGravityChangedSignal().connect<&PowerUpDescriptionBarComponent::onGravityChanged>(this);
        // Applies the present gravity at once; otherwise the right block would show only after the
        // first turn of the board.
        onGravityChanged(gameboard->getGravity());
    }
}

void PowerUpDescriptionBarComponent::onRemovedFromScene() {
    if (const auto* const touch = touchOf(mCancelButton))
        touch->getTappedSignal().disconnect<&PowerUpDescriptionBarComponent::onCancelTapped>(this);
    if (const auto* const keyboard = keyboardOf(mCancelButton))
        keyboard->getKeyReleasedSignal().disconnect<&PowerUpDescriptionBarComponent::onCancelTapped>(this);
    if (const auto* const touch = touchOf(mCancelButton)) {
        touch->getComponentEnabledStatusChangedSignal()
            .disconnect<&PowerUpDescriptionBarComponent::onCancelButtonSwitched>(this);
    }
    if (const auto* const touch = touchOf(mConfirmButton))
        touch->getTappedSignal().disconnect<&PowerUpDescriptionBarComponent::onConfirmTapped>(this);
    // Puts the button back so that the next entry records the same height. With a height of 100
    // and an offset of 30 the lone button stands at 130; left there, it would be recorded as 130
    // and then moved to 160.
    mCancelButton->setPositionY(mCancelButtonY);
    if (const auto* const gameboard = getRootComponent<GameboardComponent>()) {
        gameboard->getGravityChangedSignal().disconnect<&PowerUpDescriptionBarComponent::onGravityChanged>(this);
    }
}

// Fills both blocks, the hidden one too, so that a change of gravity only has to switch their
// visibility.
void PowerUpDescriptionBarComponent::setTitle(const std::string& text) {
    setText(mTitleLabel, text);
    setText(mSidewaysTitleLabel, text);
}

void PowerUpDescriptionBarComponent::setDescription(const std::string& text) {
    setText(mDescriptionLabel, text);
    setText(mSidewaysDescriptionLabel, text);
}

void PowerUpDescriptionBarComponent::setSprite(const std::string& sprite, const std::string& atlas) {
    if (mPowerupSprite) mPowerupSprite->setTexture(sprite, atlas);
}

void PowerUpDescriptionBarComponent::alignButtons() {
    // A confirm button that is missing and one that is hidden count alike.
    const bool isAlone = !mConfirmButton || !mConfirmButton->isVisible();
    // Starts from the recorded height and not from the current one, so repeated calls do not add
    // up the offset, and a confirm button that shows again brings the cancel button back.
    mCancelButton->setPositionY(mCancelButtonY + (isAlone ? mOffsetForSingleCancelButton : 0.0f));
}

// Both buttons act after the touch's dispatch, because either takes this bar away.
void PowerUpDescriptionBarComponent::onConfirmTapped() {
    // The step is queued on the power-up and not on the bar, since the bar may be gone by then.
    if (BasePowerUpComponent* const powerUp = getActivePowerUp())
        powerUp->runAtNextStep([powerUp] { powerUp->confirmActivation(); });
}

void PowerUpDescriptionBarComponent::onCancelTapped() {
    BasePowerUpComponent* const powerUp = getActivePowerUp();
    // Outside its idle state the power-up is left to go on, and the cancel is dropped, not kept
    // for later.
    if (!powerUp || !powerUp->isInIdleState()) return;
    engine::UIUtilities::runOnUiThread(powerUp, [powerUp] {
        // Checked again when the call runs, because the power-up may have been spent or have left
        // the scene since the tap.
        if (powerUp->getOwner()->isInScene() && !powerUp->isSpent()) powerUp->deactivate();
    });
}

void PowerUpDescriptionBarComponent::onCancelButtonSwitched(bool isTouchable) {
    if (auto* const keyboard = mCancelButton->getComponent<engine::KeyboardComponent>())
        keyboard->setEnabled(isTouchable);
}

void PowerUpDescriptionBarComponent::onGravityChanged(Direction gravity) {
    if (!mUprightText || !mSidewaysText) return;
    // Gravity to the left or right selects the sideways block, up or down the upright one.
    const bool isSideways = !isVertical(gravity);
    mUprightText->setVisible(!isSideways);
    mSidewaysText->setVisible(isSideways);
}

// Null without a manager in the root; both button handlers then do nothing.
BasePowerUpComponent* PowerUpDescriptionBarComponent::getActivePowerUp() const {
    const auto* const manager = getRootComponent<PowerUpManagerComponent>();
    return manager ? manager->getLatestActivePowerUp() : nullptr;
}

}  // namespace game
