/*
 * Shows a tile's crust breaking hit by hit, and frees a lettered tile for play once a single hit
 * remains. The hits are counted by another component on the owner; this one reads the remaining
 * number to choose the animation, the picture and whether the tile may spell. Freeing puts on the
 * plain face, turns movement on and then switches the component off. A tile without a letter is
 * never freed, and goes into the user's statistics when its count reaches zero.
 */
#include "game/levelState/hazards/BreakableHazardTileComponent.h"

#include <algorithm>

#include "engine/components/rendering/SpriteComponent.h"
#include "engine/components/utility/GroupsComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/UserStatsManager.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/tiles/LetterTileComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "game/levelState/tiles/TileMovementComponent.h"

namespace game {
namespace {

using engine::SpriteComponent;

constexpr char GAMEBOARD_ATLAS[] = "res/art/gameboard/gameboard.plist";
constexpr char PLAIN_FACE[] = "board_tile_bg_selected.png";
constexpr char NO_TILE[] = "Breakable Hazard needs a TileComponent";

}  // namespace

REGISTER_SERIALIZED_TYPE(BreakableHazardTileComponent);

void BreakableHazardTileComponent::onRegisterSerializedMembers() {
    BaseHazardTileComponent::onRegisterSerializedMembers();
    registerMember<&BreakableHazardTileComponent::mTriggerImages>("TriggerImages");
    registerMember<&BreakableHazardTileComponent::mReduceToTwoBreaksTriggers>("ReduceToTwoBreaksTriggers");
    registerMember<&BreakableHazardTileComponent::mReduceToOneBreakTriggers>("ReduceToOneBreakTriggers");
    registerMember<&BreakableHazardTileComponent::mLastBreakTriggers>("LastBreakTriggers");
}

void BreakableHazardTileComponent::onInitialize() {
    ENGINE_ASSERT(!mTriggerImages.empty(), "Images for tile destruction not defined");
    registerMessage<&BreakableHazardTileComponent::onTrigger>(levelMessages::TRIGGER);

    // Must be set before canBeSelected() is asked below, since that reads it.
    mHasLetter = getOwner()->getComponent<LetterTileComponent>() != nullptr;
    // A lettered tile that starts with one hit left is freed here, because the message for
    // reaching one is sent on a change that it will not go through.
    if (canBeSelected()) {
        LOG(Trace) << "Trapped hazard's numTriggersRemainingToClear initially set to 1, should be > 1";
        clearBreakableTile();
    } else if (mHasLetter) {
        registerMessage<&BreakableHazardTileComponent::clearBreakableTile>(
            levelMessages::ONE_TRIGGER_REMAINING_TO_CLEAR);
    }
    engine::GroupsComponent::join(*getOwner(), levelGroups::of<BreakableHazardTileComponent>());
    BaseHazardTileComponent::onInitialize();
}

void BreakableHazardTileComponent::onAddedToScene() {
    setUsableInWords(canBeSelected());
    setAppropriateTileImage();
}

bool BreakableHazardTileComponent::canBeSelected() const { return getNumTriggersRemainingToClear() == 1 && mHasLetter; }

void BreakableHazardTileComponent::onTrigger() {
    // The delay holds back only the picture and the animation. showHit() reads the remaining hits
    // when it runs, so after two hits within the delay both showings use the later number.
    if (const float delay = getTile(NO_TILE).getTileClearDelay(); delay > 0.0f) {
        runAfterDelay(delay, [this] { showHit(); });
    } else {
        showHit();
    }
    // Recorded at once and not after the delay, while the count still belongs to this hit.
    recordBreakableTileClearedUserStatIfClearing();
}

void BreakableHazardTileComponent::showHit() {
    playBreakableTriggeredAnimation();
    setAppropriateTileImage();
}

void BreakableHazardTileComponent::playBreakableTriggeredAnimation() {
    // With three or more hits left no animation is played, and only the picture changes.
    switch (getNumTriggersRemainingToClear()) {
        case 0:
            return getTile().playAnimationTriggers(mLastBreakTriggers);
        case 1:
            return getTile().playAnimationTriggers(mReduceToOneBreakTriggers);
        case 2:
            return getTile().playAnimationTriggers(mReduceToTwoBreaksTriggers);
    }
}

void BreakableHazardTileComponent::setAppropriateTileImage() {
    // A freed tile has its plain face already, and a delayed showHit() would otherwise put a crust
    // picture back over it.
    if (mIsFreed) return;
    // A lettered tile's last hit is the word that it is played in.
    const int hitsOnCrust = getNumTriggersRemainingToClear() - (mHasLetter ? 1 : 0);
    // With 3 hits left, a lettered tile has 2 on its crust and shows image 1, while one without a
    // letter shows image 2. At 0 hits the result would be -1, so it is held at image 0.
    const int index = std::max(hitsOnCrust - 1, 0);

    const engine::SceneObject* const view = getTile("Breakable Hazard must have a TileComponent").getView();
    auto& face = view->requireComponent<SpriteComponent>("View must have SpriteComponent");
    ENGINE_ASSERT(index < std::ssize(mTriggerImages), "Index for appropriate tile image greater than size of list.");
    face.setTexture(mTriggerImages[index], GAMEBOARD_ATLAS);
}

void BreakableHazardTileComponent::recordBreakableTileClearedUserStatIfClearing() const {
    // Lettered tiles are left out, as they lose their crust before their last hit.
    if (mHasLetter || getNumTriggersRemainingToClear() > 0) return;
    engine::globals().getUserStatsManager().incrementStat(BREAKABLE_TILE_CLEARED_STAT, 1);
}

void BreakableHazardTileComponent::clearBreakableTile() {
    // Set first, so that no later call to setAppropriateTileImage() can undo the face chosen
    // below.
    mIsFreed = true;
    auto& face = getTile(NO_TILE).getView()->requireComponent<SpriteComponent>("View must have a SpriteComponent");
    face.setTexture(PLAIN_FACE, GAMEBOARD_ATLAS);

    // A tile that derives from the plain letter tile has the component already, switched off.
    if (auto* const movement = getOwner()->getComponent<TileMovementComponent>()) {
        movement->setEnabled(true);
    } else {
        getOwner()->addComponent<TileMovementComponent>();
    }
    // This can run inside onInitialize() or a message handler, so switching off waits until that
    // call is over.
    runAtNextStep([this] { setEnabled(false); });
    // One hit is left by now, so canBeSelected() holds and the tile opens for words unless a trap
    // has it.
    setUsableInWords(canBeSelected());
}

}  // namespace game
