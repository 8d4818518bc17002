/*
 * Runs a power-up button through its locked, enabled and disabled looks and routes its taps.
 * Whether it is locked follows from the level name that a subclass supplies and from that level's
 * metadata. Entering the scene settles this first, and the enable and disable callbacks then
 * switch touch, quantity label and unlocked view to match. Pictures are changed one step later,
 * scaled to the size of the first one. A tap performs the subclass's action or, with none in
 * stock, opens the purchase dialog.
 */
#include "game/UI/powerups/BasePowerUpButtonComponent.h"

#include "engine/components/rendering/SpriteComponent.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/components/utility/ValueRegistryComponent.h"
#include "engine/globals/Navigation.h"
#include "game/configData/ConfigDataUtilities.h"
#include "game/configData/LevelMetaData.h"
#include "game/configData/PowerUpItem.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/levelState/LevelStateParameters.h"
#include "game/levelState/powerUps/BasePowerUpComponent.h"

namespace game {
namespace {

constexpr char LOCKED_POWERUP_ATLAS[] = "res/art/UI/general/general.plist";
constexpr char POWER_UP_NAME_VALUE[] = "BasePowerUpButtonComponent::mPowerUpItemName";

void setVisible(engine::SceneObject* object, bool visible) {
    if (object) object->setVisible(visible);
}

// The attribute lets the functions that return a string or a bool end in this call without a
// return statement.
[[noreturn]] void failAsAbstract() {
    logging::failAssertion("false", __FILE__, __LINE__, "Derived classes to implement!");
}

}  // namespace

REGISTER_SERIALIZED_TYPE(BasePowerUpButtonComponent);

void BasePowerUpButtonComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&BasePowerUpButtonComponent::mPowerUp>("PowerUp");
    registerMember<&BasePowerUpButtonComponent::mQuantityLabel>("QuantityLabel");
    registerMember<&BasePowerUpButtonComponent::mPowerupSprite>("PowerupSprite");
    registerMember<&BasePowerUpButtonComponent::mUnlockedView>("UnlockedView");
    registerMember<&BasePowerUpButtonComponent::mLockedView>("LockedView");
    registerMember<&BasePowerUpButtonComponent::mDisabledSprite>("DisabledSprite");
    registerMember<&BasePowerUpButtonComponent::mDisabledSpriteAtlas>("DisabledSpriteAtlas");
    registerMember<&BasePowerUpButtonComponent::mDisableTouchOnDisableComponent>("DisableTouchOnDisableComponent");
}

void BasePowerUpButtonComponent::onInitialize() {
    // Read now, so that the file is not read in the middle of play.
    getPowerUpItem();
    if (auto* const values = getOwner()->getComponent<engine::ValueRegistryComponent>()) {
        // The lambda holds its own copy of the name, so it reads nothing from this component when
        // it is called.
        values->registerValue<std::string>(POWER_UP_NAME_VALUE, [name = mPowerUp] { return name; });
    }
}

void BasePowerUpButtonComponent::onAddedToScene() {
    // Only now is it certain which level the button is for, so what initialization decided is decided again.
    setVisible(mLockedView, !canPowerUpsBeUsed());
    if (!canPowerUpsBeUsed()) {
        // onDisabled returns before it picks a picture for a locked button, so the lock has to be
        // shown from here.
        showSpriteSoon(LOCKED_POWERUP_PATH, LOCKED_POWERUP_ATLAS);
        setEnabled(false);
    } else if (isEnabled()) {
        // The component is already enabled, so the work is run directly. Repeating it is harmless
        // to the tap handler, which is attached with connectOnce.
        onEnabled();
    } else {
        setEnabled(true);
    }
}

void BasePowerUpButtonComponent::onEnabled() {
    // For a locked button this leaves touch, views and picture as they are.
    if (!canPowerUpsBeUsed()) return;
    setVisible(mQuantityLabel, true);
    auto& touch =
        getOwner()->requireComponent<engine::TouchComponent>("BasePowerUpButtonComponent is missing a TouchComponent!");
    touch.setEnabled(true);
    touch.getTappedSignal().connectOnce<&BasePowerUpButtonComponent::onTapped>(this);
    setVisible(mUnlockedView, true);
    if (getOwner()->isInSceneAndRunning())
        showSpriteSoon(getPowerUpItem().getSpritePath(), getPowerUpItem().getAtlasPath());
}

void BasePowerUpButtonComponent::onDisabled() {
    const bool isUsable = canPowerUpsBeUsed();
    if (mQuantityLabel && mQuantityLabel->isInScene()) mQuantityLabel->setVisible(false);
    if (auto* const touch = getOwner()->getComponent<engine::TouchComponent>()) {
        // With the flag false, a usable button keeps its touch component on while disabled, though
        // the disconnect below still stops taps from reaching onTapped. A locked button loses
        // touch whatever the flag says.
        if (!isUsable || mDisableTouchOnDisableComponent) touch->setEnabled(false);
        touch->getTappedSignal().disconnect<&BasePowerUpButtonComponent::onTapped>(this);
    }
    setVisible(mUnlockedView, false);

    if (!isUsable || !getOwner()->isInSceneAndRunning()) return;
    // A disabled picture needs both names; if either is empty, the lock picture is shown.
    if (mDisabledSprite.empty() || mDisabledSpriteAtlas.empty()) {
        showSpriteSoon(LOCKED_POWERUP_PATH, LOCKED_POWERUP_ATLAS);
    } else {
        showSpriteSoon(mDisabledSprite, mDisabledSpriteAtlas);
    }
}

// The strings are taken by value and moved into the lambda, because the caller's own may be gone
// by the next step.
void BasePowerUpButtonComponent::showSpriteSoon(std::string sprite, std::string atlas) {
    runAtNextStep([this, sprite = std::move(sprite), atlas = std::move(atlas)] { initializeSprite(sprite, atlas); });
}

void BasePowerUpButtonComponent::initializeSprite(const std::string& sprite, const std::string& atlas) {
    auto* const picture = getOwner()->getComponent<engine::SpriteComponent>();
    if (!picture) return;
    // Measured once, before the first texture is replaced. If the scene's picture is 80 by 80, a
    // later texture of 120 by 120 is scaled to 80 by 80 and does not become the new measure.
    if (mSpriteSize.isEmpty()) mSpriteSize = picture->getSize();
    picture->setTexture(sprite, atlas);
    if (!mSpriteSize.isEmpty()) picture->scaleToSize(mSpriteSize);
}

const PowerUpItem& BasePowerUpButtonComponent::getPowerUpItem(const std::string& name) {
    return BasePowerUpComponent::getPowerUpItem(name);
}

bool BasePowerUpButtonComponent::canPowerUpsBeUsed() const {
    const std::string level = getLevelFileName();
    // An empty name means that there is no level to forbid anything, so the metadata is not looked
    // up.
    return level.empty() || !ConfigDataUtilities::getLevelMetaData(level).isPowerUpDisabled(mPowerUp);
}

bool BasePowerUpButtonComponent::hasPowerUp() const {
    // Temporary items count too: with none owned and one temporary the sum is 1, so a tap acts and
    // does not offer a purchase.
    return gameGlobals().getItemManager().getQuantityWithTemporaryItems(getPowerUpItem().getName()) > 0;
}

void BasePowerUpButtonComponent::onTapped() {
    if (hasPowerUp()) {
        performTappedAction();
    } else {
        showBuyDialog();
    }
}

void BasePowerUpButtonComponent::showBuyDialog() const {
    engine::pushSceneState(BUY_DIALOG_FILE_PATH,
                           std::make_shared<PurchasePowerUpDialogStateParameters>(&getPowerUpItem(), isShownPregame()));
}

void BasePowerUpButtonComponent::performTappedAction() { failAsAbstract(); }

std::string BasePowerUpButtonComponent::getLevelFileName() const { failAsAbstract(); }

bool BasePowerUpButtonComponent::isShownPregame() const { failAsAbstract(); }

}  // namespace game
