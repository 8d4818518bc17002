// The prompts that a map may open on arrival.

#include "engine/components/ui/DialogSpawnerComponent.h"
#include "engine/globals/Config.h"
#include "engine/globals/Globals.h"
#include "engine/globals/Navigation.h"
#include "engine/globals/assetManager/AssetManager.h"
#include "engine/globals/dialogManager/DialogManager.h"
#include "engine/globals/dialogManager/IDialogSpawnData.h"
#include "engine/globals/friendManager/FriendManager.h"
#include "engine/scenesCore/SceneState.h"
#include "game/configData/RateMeData.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/GiftingManager.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/mapState/ProgressionMapComponent.h"
#include "game/rateMe/RateMeRule.h"

namespace game {
namespace {

using engine::globals;

constexpr char RATE_ME_DIALOG[] = "objects/UI/rateMe/rateMeDialog";
constexpr char GIFTING_DIALOG[] = "objects/UI/gifting/giftingDialog";
constexpr char STARTER_PACK[] = "configData/dialogs/starterPackData/starterPackSpawnDataEnterProgressionScreen";

// Looked up afresh on each call, so the queued lambda in showOneDialog has no reference to carry
// over to the next step.
engine::IDialogSpawnData& starterPack() { return *globals().getDialogManager().getSpawnData(STARTER_PACK); }

int getHighestLevelOf(const std::string& city) {
    return gameGlobals().getLevelProgressionManager().getHighestUnlockedLevelNumber(city);
}

}  // namespace

// Tries the prompts in a fixed order and stops at the first branch that is taken: rate me,
// gifting, starter pack, content update, then whatever the map's own spawner offers. A pending
// content update skips the first three. When no prompt claims the arrival, the marker moves at
// once.
void ProgressionMapComponent::showOneDialog(bool hasAdvanced) {
    if (!globals().getAssetManager().shouldDisplayContentUpdateDialog()) {
        if (hasAdvanced && shouldDisplayRateMeDialog()) {
            displayRateMeDialog();
            return;
        }
        // A map that may start the next level by itself holds back gifting and the starter pack,
        // but not the rate me prompt above.
        if (!mCanAutoStartNextLevel && gameGlobals().getGiftingManager().shouldSurfaceDialog()) {
            tryDisplayGiftingDialog();
            return;
        }
        if (!mCanAutoStartNextLevel && mIsFromLevel && starterPack().isEligible()) {
            showBeforeMarkerMoves([] { starterPack().spawnDialog(); });
            return;
        }
    }
    // Stands outside the block above so that the first check is recorded even when no update is
    // pending.
    if (checkAndShowContentUpdateDialog()) return;

    auto* const spawner = getOwner()->getComponent<engine::DialogSpawnerComponent>();
    if (spawner && spawner->trySpawnDialog()) {
        moveMarkerOnReturn();
    } else {
        movePlayerImageToLatestLevel(mShouldMoveMarker);
    }
}

void ProgressionMapComponent::showBeforeMarkerMoves(std::function<void()> pushDialog) {
    runAtNextStep(std::move(pushDialog));
    moveMarkerOnReturn();
}

void ProgressionMapComponent::moveMarkerOnReturn() {
    // Set at once rather than in the queued step, so the marker already counts as waiting before
    // the signal is connected.
    mIsMarkerWaiting = true;
    // As an action of the root, this waits for the loading transition, whose end must not count as the return.
    runAtNextStep([this] {
        getOwner()->getSceneState()->getOnEnterSignal().connectOnce<&ProgressionMapComponent::onReturnToMap>(this);
    });
}

void ProgressionMapComponent::onReturnToMap(engine::SceneState* state) {
    // Dropping the connection here means that later returns to the map don't move the marker
    // through this method again.
    state->getOnEnterSignal().disconnect<&ProgressionMapComponent::onReturnToMap>(this);
    mIsMarkerWaiting = false;
    movePlayerImageToLatestLevel(mShouldMoveMarker);
}

bool ProgressionMapComponent::checkAndShowContentUpdateDialog() {
    engine::AssetManager& assets = globals().getAssetManager();
    // The exchange reads the old value and stores a non-null address in one go, so the call that
    // finds it unset is the first, and calls after it are not.
    const bool isFirstMap = !std::exchange(mDidCheckColdLaunchContentUpdateDialog, &assets);
    // The first check depends on auto-start, later ones on where the player came from. For
    // example, a first map with auto-start on shows nothing even if an update is pending, while a
    // later map entered from a level may show it.
    const bool mayInterrupt = isFirstMap ? !mCanAutoStartNextLevel : mIsFromLevel;
    if (!mayInterrupt || !assets.shouldDisplayContentUpdateDialog()) return false;

    runAtNextStep([] { globals().getAssetManager().displayContentUpdateDialog(); });
    return true;
}

bool ProgressionMapComponent::shouldDisplayRateMeDialog() const {
    return rateMe::isDue(engine::config<RateMeData>(RATE_ME_CONFIG_DATA_FILE), getHighestLevelOf(mCityName));
}

void ProgressionMapComponent::displayRateMeDialog() {
    // Recorded when the prompt is queued, not when it opens, with the same level number that isDue
    // was asked about.
    rateMe::recordDisplay(getHighestLevelOf(mCityName));
    showBeforeMarkerMoves([] { engine::pushSceneState(RATE_ME_DIALOG); });
}

void ProgressionMapComponent::tryDisplayGiftingDialog() {
    GiftingManager& gifting = gameGlobals().getGiftingManager();
    const engine::FriendManager& friends = globals().getFriendManager();
    if (gifting.selectFriendIDsForGifting(friends.getCachedAppUsingFriends(), friends.getCachedInvitableFriends())
            .empty()) {
        return;
    }
    // Reached only when somebody was selected, so an attempt without friends to gift is not
    // recorded as surfaced.
    gifting.markDialogSurfaced();
    showBeforeMarkerMoves([] { engine::pushSceneState(GIFTING_DIALOG); });
}

}  // namespace game
