/*
 * Ties a map node to a level: the number text and the city around the node give the level's name,
 * and from that name come the scene file, the dialog's parameters and the node's picture. A tap is
 * handled in two places. The push button on the view acts only while lives are left, and onTapped
 * pushes the energy dialog when there are none.
 */
#include "game/mapState/LevelNodeComponent.h"

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/rendering/SpriteComponent.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/components/transitions/PushStateButtonComponent.h"
#include "engine/globals/Config.h"
#include "engine/globals/Navigation.h"
#include "engine/globals/SceneFactory.h"
#include "engine/utilities/FileUtilities.h"
#include "game/configData/BaseItem.h"
#include "game/configData/NodeImageData.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/mapState/LevelNodeImageUIComponent.h"
#include "game/mapState/LevelStartDialogStateParameters.h"
#include "game/mapState/MapStates.h"
#include "game/mapState/ProgressionMapComponent.h"

namespace game {
namespace {

bool hasLives() { return gameGlobals().getItemManager().getQuantity(ItemManager::ENERGY_KEY) != 0; }

}  // namespace

REGISTER_SERIALIZED_TYPE(LevelNodeComponent);

void LevelNodeComponent::onRegisterSerializedMembers() {
    LinkedNodeComponent::onRegisterSerializedMembers();
    registerMember<&LevelNodeComponent::mLevelLabel>("LevelLabel");
    registerMember<&LevelNodeComponent::mForceFrameLeft>("ForceFrameLeft");
    registerMember<&LevelNodeComponent::mForceFrameRight>("ForceFrameRight");
}

void LevelNodeComponent::onInitialize() {
    LinkedNodeComponent::onInitialize();
    if (const auto* const touch = getView()->getComponent<engine::TouchComponent>()) {
        touch->getTappedSignal().connect<&LevelNodeComponent::onTapped>(this);
    }
    const BaseItem* const lives = gameGlobals().getItemManager().getItem(ItemManager::ENERGY_KEY);
    // Lives can change while the map is open, and the button has to follow them in both
    // directions.
    lives->getQuantityChangedSignal().connect<&LevelNodeComponent::updateButton>(this);
    // The signal tells only of later changes, so the present count is applied here.
    updateButton();
}

std::string LevelNodeComponent::getLevelName() const {
    return LevelProgressionManager::convertLevelNumberToName(
        ProgressionMapComponent::getCityAround(*this), LevelProgressionManager::convertLevelNameToNumber(mNumberText));
}

void LevelNodeComponent::initializeNode(int number) {
    using engine::FileUtilities, engine::SceneFactory;
    // Has to come first: getLevelName reads this text, and the file check, the label, the button's
    // parameters and the picture below all depend on it.
    setLevelName(std::to_string(number));
    const std::string file = SceneFactory::FILE_PATH + getLevelName() + SceneFactory::FILE_EXTENSION;
    // A level file may lie in the writable path as well as in the resources, and either will do.
    ENGINE_ASSERT(FileUtilities::doesWritableOrResourcesPathExist(file), "Level  " + file + " does not exist!");

    auto* const labelComponent = mLevelLabel ? mLevelLabel->getComponent<engine::LabelComponent>() : nullptr;
    ENGINE_ASSERT(labelComponent, "No label component defined for this level node");
    labelComponent->setString(mNumberText, true);

    if (auto* const button = getViewButton()) {
        button->setSceneStateParameters(std::make_shared<LevelStartDialogStateParameters>(getLevelName(), true));
    }
    placeFriendFrame();
    showGameModePicture();
}

void LevelNodeComponent::placeFriendFrame() const {
    auto* const pictures = getOwner()->getComponent<LevelNodeImageUIComponent>();
    if (!pictures) return;
    // Left wins if both flags are set. With neither, the frame stays on the side it already has.
    if (mForceFrameLeft) {
        pictures->setFrameLeft();
    } else if (mForceFrameRight) {
        pictures->setFrameRight();
    }
}

void LevelNodeComponent::showGameModePicture() const {
    const auto& images = engine::config<NodeImageData>(NodeImageData::CONFIG_KEY);
    const std::string frame = images.getImagePathForLevel(getLevelName());
    auto* const sprite = getEnabledView()->getComponent<engine::SpriteComponent>();
    // An empty path leaves the sprite with the texture it had.
    if (sprite && !frame.empty()) sprite->setTexture(frame, images.getAtlasPath());
}

void LevelNodeComponent::updateButton() const {
    // Not the view that is showing: a node that is still locked must be right once it is unlocked.
    if (auto* const button = getEnabledView()->getComponent<engine::PushStateButtonComponent>()) {
        // With no lives the button must not act, or the same tap would open its dialog along with
        // the energy dialog that onTapped pushes.
        button->setEnabled(hasLives());
    }
}

void LevelNodeComponent::onTapped() const {
    // The result is not needed, since with lives left the view's button handles the tap on its
    // own. The level is remembered either way, unlike in showDialog.
    tryShowEnergyDialog();
    gameGlobals().getLevelProgressionManager().setLastPlayedLevelName(getLevelName());
}

bool LevelNodeComponent::tryShowEnergyDialog() const {
    if (hasLives()) return false;
    engine::pushSceneState(mapStates::OUT_OF_ENERGY_DIALOG);
    return true;
}

void LevelNodeComponent::showDialog() {
    // Out of lives, the energy dialog takes the place of the start dialog, and the last played
    // level stays as it was.
    if (tryShowEnergyDialog()) return;
    gameGlobals().getLevelProgressionManager().setLastPlayedLevelName(getLevelName());
    engine::pushSceneState(mapStates::LEVEL_START_DIALOG,
                           std::make_shared<LevelStartDialogStateParameters>(getLevelName(), true));
}

}  // namespace game
