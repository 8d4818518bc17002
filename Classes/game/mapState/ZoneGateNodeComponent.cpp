/*
 * Runs a gate on the map: how many stars it asks for, which level lies beyond it, and how it turns
 * from closed to open. An animated opening starts in setGateOpen(), which takes the input lock,
 * unlocks the level beyond and starts the triggers, and ends in onTriggersFinished(), which frees
 * the input, swaps the views and tells the map. An immediate change swaps the views at once.
 * mIsGateOpen is what the gate shows, while having passed it is worked out from level progress, so
 * the two can differ.
 */
#include "game/mapState/ZoneGateNodeComponent.h"

#include "engine/components/touch/Touchable.h"
#include "engine/components/transitions/PushStateButtonComponent.h"
#include "engine/globals/ExperimentManager.h"
#include "engine/globals/ExperimentNames.h"
#include "engine/globals/Globals.h"
#include "engine/globals/Navigation.h"
#include "game/configData/CityMapData.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/globals/RequestInboxManager.h"
#include "game/mapState/LevelNodeComponent.h"
#include "game/mapState/ProgressionMapComponent.h"

namespace game {
namespace {

// Passed along with the opening triggers and handed back to onTriggersFinished(), where it tells
// this list from others.
constexpr int OPENED_LIST = 1;

/// What a fitted requirement asks for beyond the player's stars, or beyond the threshold for one who has reached it.
constexpr int STARS_ABOVE_EARNED = 2;
constexpr int STARS_ABOVE_THRESHOLD = 1;

LevelProgressionManager& progression() { return gameGlobals().getLevelProgressionManager(); }

}  // namespace

REGISTER_SERIALIZED_TYPE(ZoneGateNodeComponent);

void ZoneGateNodeComponent::onRegisterSerializedMembers() {
    LinkedNodeComponent::onRegisterSerializedMembers();
    registerMember<&ZoneGateNodeComponent::mStarsRequired>("StarsRequired");
    registerMember<&ZoneGateNodeComponent::mDynamicStarRequirementThreshold>("DynamicStarRequirementThreshold");
    registerMember<&ZoneGateNodeComponent::mZoneGateId>("ZoneGateID");
    registerMember<&ZoneGateNodeComponent::mZoneGateName>("ZoneGateName");
    registerMember<&ZoneGateNodeComponent::mOpenView>("OpenView");
    registerMember<&ZoneGateNodeComponent::mOpenedTriggers>("OpenedTriggers");
}

void ZoneGateNodeComponent::onInitialize() {
    LinkedNodeComponent::onInitialize();
    showMatchingView();
}

int ZoneGateNodeComponent::getStarsEarned() const {
    const auto& map = requireRootComponent<ProgressionMapComponent>("A zone gate must be on a progression map");
    return static_cast<int>(map.getNumberOfStarsEarned());
}

int ZoneGateNodeComponent::getStarsRequired() {
    if (!engine::globals().getExperiment().isEnabled(engine::experiments::ZONE_GATE)) return mStarsRequired;

    // A stored 0 means that nothing has been fitted yet. With a threshold of 20, a player with 12
    // stars gets 12 + 2 = 14, and one with 25 gets 20 + 1 = 21, which is already met. Saving the
    // result keeps the target still: worked out afresh at 14 stars, it would move on to 16.
    if (const unsigned stored = progression().getZoneGateStarRequirement(mZoneGateId); stored != 0) {
        mStarsRequired = static_cast<int>(stored);
    } else if (const int threshold = mDynamicStarRequirementThreshold; threshold >= 0) {
        const int earned = getStarsEarned();
        mStarsRequired = earned < threshold ? earned + STARS_ABOVE_EARNED : threshold + STARS_ABOVE_THRESHOLD;
        progression().setZoneGateStarRequirement(mZoneGateId, static_cast<unsigned>(mStarsRequired));
    }
    return mStarsRequired;
}

std::string ZoneGateNodeComponent::getLevelAhead() const {
    if (const LevelNodeComponent* const next = getNextLevelNode()) return next->getLevelName();

    const CityMapData& cities = LevelProgressionManager::getCityMapData();
    const std::string nextCity = cities.getNextCityState(ProgressionMapComponent::getCityAround(*this));
    if (nextCity.empty()) return "";
    return LevelProgressionManager::convertLevelNumberToName(nextCity, cities.getCityStartIndex(nextCity));
}

bool ZoneGateNodeComponent::isWayAheadUnlocked() const {
    const std::string level = getLevelAhead();
    if (level.empty()) return false;
    // With a node after the gate, the very level ahead must be unlocked. At the city's end, any
    // unlocked level in the next city will do.
    if (getNextNode()) return progression().isLevelUnlocked(level);
    return !progression().getHighestUnlockedLevelName(LevelProgressionManager::getCityNameFromLevelName(level)).empty();
}

void ZoneGateNodeComponent::unlockWayAhead() const {
    const std::string level = getLevelAhead();
    // Skipping an unlocked way matters because a merge may have carried the player further, and
    // writing this level would then name an earlier one as the highest.
    if (level.empty() || isWayAheadUnlocked()) return;
    progression().setHighestUnlockedLevelName(LevelProgressionManager::getCityNameFromLevelName(level), level);
}

void ZoneGateNodeComponent::setGateOpen(bool open, bool immediately) {
    // A repeated call with the same state ends here, so the opening does not restart and the
    // responses are not deleted again.
    if (std::exchange(mIsGateOpen, open) == open) return;
    if (open) gameGlobals().getRequestInboxManager().deleteZoneGateResponses(mZoneGateId);
    if (auto* const button = getEnabledView()->getComponent<engine::PushStateButtonComponent>()) {
        button->setEnabled(!open);
    }

    if (!open || immediately) {
        showMatchingView();
        return;
    }
    // The lock has to be in place before the triggers start, as onTriggersFinished() ignores the
    // list without it.
    mOpeningInputLock.emplace();
    unlockWayAhead();
    triggerEvenIfDisabled(mOpenedTriggers, OPENED_LIST);
}

void ZoneGateNodeComponent::onTriggersFinished(int listId) {
    LinkedNodeComponent::onTriggersFinished(listId);
    // Leaving the scene drops the lock, so a list that finishes after that neither swaps the views
    // nor tells the map.
    if (listId != OPENED_LIST || !mOpeningInputLock) return;

    mOpeningInputLock.reset();
    showMatchingView();
    getSceneRoot()->sendMessage(ProgressionMapComponent::MESSAGE_ZONE_GATE_OPENED, this);
}

void ZoneGateNodeComponent::showMatchingView() const {
    engine::setShownAndTouchable(getEnabledView(), !mIsGateOpen);
    if (mOpenView) mOpenView->setVisible(mIsGateOpen);
}

void ZoneGateNodeComponent::showDialog() {
    engine::pushSceneState(getZoneGateStateFileName(), getZoneGateSceneStateParameters());
}

std::string ZoneGateNodeComponent::getZoneGateStateFileName() const { return requireViewButton().getStateFileName(); }

std::shared_ptr<engine::ISceneStateParameters> ZoneGateNodeComponent::getZoneGateSceneStateParameters() const {
    return requireViewButton().getSceneStateParameters();
}

const engine::PushStateButtonComponent& ZoneGateNodeComponent::requireViewButton() const {
    const auto* const button = getViewButton();
    ENGINE_ASSERT(button, "A zone gate's view must have a PushStateButtonComponent");
    return *button;
}

}  // namespace game
