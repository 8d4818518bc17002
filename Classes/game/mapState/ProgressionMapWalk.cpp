// The walk along a map's chain of levels and gates, which brings each node in line with the player's progress.

#include <string>
#include <vector>

#include "engine/globals/Globals.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/globals/NotificationLoader.h"
#include "game/mapState/LevelMasteryUIComponent.h"
#include "game/mapState/LevelNodeComponent.h"
#include "game/mapState/ProgressionMapComponent.h"
#include "game/mapState/ZoneGateNodeComponent.h"

namespace game {
namespace {

using engine::SceneObject;

LevelProgressionManager& progression() { return gameGlobals().getLevelProgressionManager(); }

// Looks for both kinds of node and returns the common base. An object that has both components
// counts as a level.
LinkedNodeComponent& requireMapNode(const SceneObject& object) {
    LinkedNodeComponent* const levelNode = object.getComponent<LevelNodeComponent>();
    LinkedNodeComponent* const zoneGateNode = object.getComponent<ZoneGateNodeComponent>();
    ENGINE_ASSERT(levelNode != nullptr || zoneGateNode != nullptr,
                  "Progression Map Node must be a Zone Gate or a Level");
    return levelNode ? *levelNode : *zoneGateNode;
}

}  // namespace

std::vector<LinkedNodeComponent*> ProgressionMapComponent::getChain() const {
    std::vector<LinkedNodeComponent*> chain;
    // Each step asks the node just pushed for its successor, so the links must end in null.
    // Without a first level the chain is empty.
    for (const SceneObject* node = mFirstLevel; node; node = chain.back()->getNextNode()) {
        chain.push_back(&requireMapNode(*node));
    }
    return chain;
}

// Carries the state from node to node in Walk: a node that blocks the way disables those after it.
// With five levels in a row, the third being the highest and not yet beaten, levels 1 to 3 are
// enabled, 4 and 5 are not, and 3 becomes the target.
ProgressionMapComponent::Walk ProgressionMapComponent::walkChain() {
    Walk walk{.highestLevel = progression().getHighestUnlockedLevelName(mCityName),
              .levelNumber = mStartLevelNumber,
              .isBlocked = mIsCityLocked,
              .previousNode = mFirstLevel};
    // The target and the star total are members, so they start afresh here; otherwise a second
    // walk would add its stars to those of the first.
    mTargetNode = mFirstLevel;
    mStarsEarned = 0;

    for (LinkedNodeComponent* const node : getChain()) {
        // Must come before the visit, because visitGate and updateGate decide by whether the gate
        // is enabled.
        node->setEnabled(!walk.isBlocked);
        if (auto* const level = dynamic_cast<LevelNodeComponent*>(node)) {
            visitLevel(*level, walk);
        } else {
            visitGate(dynamic_cast<ZoneGateNodeComponent&>(*node), walk);
        }
        // Moved on after the visit, so that during a visit it still names the node before. For the
        // first node that is the node itself.
        walk.previousNode = node->getOwner();
    }
    return walk;
}

void ProgressionMapComponent::visitLevel(LevelNodeComponent& level, Walk& walk) {
    // The number is advanced here, so further down it already belongs to the next level: if this
    // level gets 21, the next one is named "22".
    level.initializeNode(walk.levelNumber++);
    SceneObject* const node = level.getOwner();
    const std::string name = level.getLevelName();
    walk.previousLevel = name;

    const unsigned stars = progression().getNumberOfMasteryEarnedForLevel(name);
    node->sendMessage(LevelMasteryUIComponent::MESSAGE_MASTERY_CHANGED, stars);
    mStarsEarned += stars;
    if (name == progression().getLastPlayedLevelName()) walk.lastPlayedNode = node;

    // With no stored level, or just the mark of an unlocked city, the first level visited becomes
    // the highest.
    if (walk.highestLevel.empty() || walk.highestLevel == LevelProgressionManager::UNLOCKED_CITY_LEVEL_NAME) {
        walk.highestLevel = name;
    }
    if (name != walk.highestLevel) return;

    mTargetNode = node;
    walk.nodeBeforeTarget = walk.previousNode;
    // An unbeaten highest level ends the open part of the map. A beaten one leaves the way free,
    // so a gate right after it is enabled.
    if (!progression().isLevelBeaten(name)) {
        walk.isBlocked = true;
    } else if (LevelNodeComponent* const next = level.getNextLevelNode()) {
        // The walk comes to it next, finds it the highest, and makes it the target.
        next->setLevelName(std::to_string(walk.levelNumber));
        walk.highestLevel = next->getLevelName();
        walk.hasAdvanced = true;
    }
}

void ProgressionMapComponent::visitGate(ZoneGateNodeComponent& gate, Walk& walk) {
    const bool isPassed = updateGate(gate, walk);
    if (gate.isEnabled()) {
        ++walk.gatesReached;
        mTargetNode = gate.getOwner();
        walk.nodeBeforeTarget = walk.previousNode;
        // Gates are counted as the walk reaches them. With 1 stored, the second enabled gate gives
        // 1 < 2 and is new, unless the player has already passed it.
        if (!isPassed && progression().getNumberOfZoneGatesUnlockedForCity(mCityName) < walk.gatesReached) {
            walk.hasReachedNewGate = true;
        }
    }
    walk.isBlocked = !gate.isGateOpen();
}

/// Opens a gate that the player has passed, and says so. A gate within the city is closed otherwise.
bool ProgressionMapComponent::updateGate(ZoneGateNodeComponent& gate, const Walk& walk) const {
    const bool endsCity = gate.isEnabled() && !gate.getNextNode();
    // Within the city, a gate is passed when the highest level is no longer the one just before
    // it. The last gate has no later level here to show that, so it can also ask whether the way
    // ahead is unlocked.
    const bool isPassed =
        (gate.isEnabled() && walk.previousLevel != walk.highestLevel) || (endsCity && gate.isWayAheadUnlocked());
    // The last gate, when reached but not passed, keeps the state it has.
    if (isPassed || !endsCity) gate.setGateOpen(isPassed, true);
    return isPassed;
}

void ProgressionMapComponent::storeProgress(const Walk& walk) const {
    // Stored even when no level was gained, since a gate can be reached without a new highest
    // level.
    if (walk.hasReachedNewGate) progression().setNumberOfZoneGatesUnlockedForCity(mCityName, walk.gatesReached);
    if (!walk.hasAdvanced) return;

    progression().setHighestUnlockedLevelName(mCityName, walk.highestLevel);
    // If the node before the target is a gate, there is no passed level to report and the
    // notification is skipped.
    if (const auto* const passed = walk.nodeBeforeTarget->getComponent<LevelNodeComponent>()) {
        gameGlobals().getNotificationLoader().notifyPassedFriendLevel(passed->getLevelName());
    }
}

}  // namespace game
