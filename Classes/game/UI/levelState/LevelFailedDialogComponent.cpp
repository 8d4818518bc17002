/*
 * Sets up the retry button for the level that was just played and ties it to the player's energy.
 * The button's push component is enabled only while energy is above zero. The tap handler covers
 * the other case, so with no energy the same tap opens the out-of-energy dialog instead.
 */
#include "game/UI/levelState/LevelFailedDialogComponent.h"

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/components/transitions/PushStateButtonComponent.h"
#include "engine/globals/Navigation.h"
#include "game/configData/BaseItem.h"
#include "game/configData/LevelMetaData.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/mapState/LevelStartDialogStateParameters.h"

namespace game {

namespace {

constexpr char OUT_OF_ENERGY_DIALOG[] = "states/UI/maps/progression/outOfEnergyDialog";

bool hasLives() { return gameGlobals().getItemManager().getQuantity(ItemManager::ENERGY_KEY) > 0; }

}  // namespace

REGISTER_SERIALIZED_TYPE(LevelFailedDialogComponent);

void LevelFailedDialogComponent::setDescription(const std::string& text) { mDescriptionLabel->setString(text, true); }

void LevelFailedDialogComponent::onRegisterSerializedMembers() {
    LevelDialogComponent::onRegisterSerializedMembers();
    registerMember<&LevelFailedDialogComponent::mRetryButton>("RetryButton");
    registerMember<&LevelFailedDialogComponent::mDescriptionLabel>("DescriptionLabel");
}

void LevelFailedDialogComponent::onInitialize() {
    engine::PushStateButtonComponent& retry = getRetryPushState();
    const auto parameters = std::make_shared<LevelStartDialogStateParameters>(
        gameGlobals().getLevelProgressionManager().getLastPlayedLevelName(), false);
    // An empty level name yields no metadata, and the label then keeps the text it already has.
    if (const LevelMetaData* const level = getLevelMetaData(*parameters)) setDescription(level->getDescription());
    retry.setSceneStateParameters(parameters);

    // The signal reports later changes only, so the starting state has to be set here.
    retry.setEnabled(hasLives());
    const BaseItem* const lives = gameGlobals().getItemManager().getItem(ItemManager::ENERGY_KEY);
    lives->getQuantityChangedSignal().connect<&LevelFailedDialogComponent::onEnergyQuantityChanged>(this);
}

void LevelFailedDialogComponent::onAddedToScene() {
    const auto& touch =
        mRetryButton->requireComponent<engine::TouchComponent>("Retry button must have a touch component");
    touch.getTappedSignal().connectOnce<&LevelFailedDialogComponent::onRetryTapped>(this);
}

void LevelFailedDialogComponent::onRetryTapped() {
    // Does nothing while a life is left, since the enabled push component then handles the tap
    // itself.
    if (!hasLives()) engine::pushSceneState(OUT_OF_ENERGY_DIALOG);
}

void LevelFailedDialogComponent::onEnergyQuantityChanged(unsigned quantity, const std::string& /*reason*/) {
    // Follows energy gained or spent while the dialog exists: a change from 0 to 1 enables the
    // push, and a change back to 0 disables it.
    getRetryPushState().setEnabled(quantity > 0);
}

engine::PushStateButtonComponent& LevelFailedDialogComponent::getRetryPushState() const {
    ENGINE_ASSERT(mRetryButton, "Need RetryButton");
    return mRetryButton->requireComponent<engine::PushStateButtonComponent>(
        "RetryButton must has a PushStateButtonComponent");
}

}  // namespace game
