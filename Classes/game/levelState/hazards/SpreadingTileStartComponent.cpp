/*
 * Puts the first hazard pieces on the board once its initial animation has ended. A marker either
 * covers its tile at once or takes part in a wave: the first marker of a connected set to hear the
 * signal collects the set by flood fill, then walks it breadth first from a random member and
 * hands out rising delays. The markers find each other through scene groups and keep the island
 * name and wave distance on themselves, so a marker that already has a name leaves the work to the
 * one that gave it.
 */
#include "game/levelState/hazards/SpreadingTileStartComponent.h"

#include <algorithm>

#include "engine/components/utility/GroupsComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/utilities/Chance.h"
#include "game/levelState/gameboard/GameboardStates.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/hazards/SpreadingHazardComponent.h"
#include "game/utilities/GameboardUtilities.h"

namespace game {
namespace {

using engine::GroupsComponent;
using engine::SceneObject;

constexpr const char* HAZARD_ANIMATION_GROUP = GameboardComponent::HazardAnimationState::HAZARD_ANIMATION_GROUP;
// Shared out over the island: 10 markers start 0.13 seconds apart, the last after 1.17 seconds.
constexpr float WAVE_SECONDS = 1.3f;
// Takes effect for islands of up to three markers. Two would otherwise be 0.65 seconds apart.
constexpr float MAX_SECONDS_BETWEEN_PIECES = 0.4f;

}  // namespace

REGISTER_SERIALIZED_TYPE(SpreadingTileStartComponent);

void SpreadingTileStartComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&SpreadingTileStartComponent::mSpreadingObjectPath>("SpreadingObjectPath");
    registerMember<&SpreadingTileStartComponent::mSpreadFromCentroid>("SpreadFromCentroid");
    registerMember<&SpreadingTileStartComponent::mCentroidSpreadGroup>("CentroidSpreadGroup");
}

void SpreadingTileStartComponent::onAddedToScene() {
    const auto& gameboard = requireRootComponent<GameboardComponent>("No GameboardComponent found!");
    gameboard.getInitialAnimationEndedSignal().connectOnce<&SpreadingTileStartComponent::onInitialAnimationEnded>(this);

    auto& groups = getOwner()->requireComponent<GroupsComponent>("Spreading tile start requires a groups component");
    // Markers that do not spread in a wave join as well, so they can link two parts of an island.
    // All must have joined before the signal comes, as the flood fill sees group members only.
    groups.joinGroup(mCentroidSpreadGroup);
    // Left again in spreadToOccupier(), so membership lasts through the whole wait for the wave.
    groups.joinGroup(HAZARD_ANIMATION_GROUP);
}

void SpreadingTileStartComponent::onInitialAnimationEnded() {
    if (!mSpreadFromCentroid) {
        spreadToOccupier();
    } else if (!isInIsland()) {
        createIslandHere();
        queueSpreadingForIsland();
    }
}

const GridSpaceComponent& SpreadingTileStartComponent::getGridSpace(const char* messageIfMissing) const {
    return getOwner()->requireComponent<GridSpaceComponent>(messageIfMissing);
}

void SpreadingTileStartComponent::queueSpread(float delay) {
    runAfterDelay(delay, [this] { spreadToOccupier(); });
}

void SpreadingTileStartComponent::spreadToOccupier() {
    if (std::exchange(mHasSpread, true)) return;
    // Looked up when the delay is over and not when it is queued, so the piece lands on whichever
    // tile holds the cell by then.
    SceneObject* const tile = getGridSpace().getTileObject();
    ENGINE_ASSERT(tile, "Spreading tile start requires a tile at " + getGridSpace().generateCoordString());

    SceneObject* const piece = engine::globals().getSceneFactory().createSceneObject(mSpreadingObjectPath);
    tile->addChild(piece);
    GroupsComponent::leave(*getOwner(), HAZARD_ANIMATION_GROUP);

    auto* const hazard = piece->getComponent<SpreadingHazardComponent>();
    ENGINE_ASSERT(hazard, "The object with path " + mSpreadingObjectPath + " must have a SpreadingHazardComponent");
    hazard->onInitialFormation();
}

// The group name can come from content, and any member without this component fails the
// requirement below.
auto SpreadingTileStartComponent::getMarkersIn(const std::string& group) const -> Markers {
    const auto& groups =
        requireRootComponent<engine::GroupsManagerComponent>("No groups manager component in the scene");
    Markers markers;
    for (const SceneObject* const member : groups.copyGroup(group)) {
        markers.push_back(
            &member->requireComponent<SpreadingTileStartComponent>("Other object doesn't have spread start"));
    }
    return markers;
}

// Tests the whole group at each call, so an island of n markers in a group of m costs n times m
// tests to collect.
auto SpreadingTileStartComponent::findNeighboursIn(const std::string& group) const -> Markers {
    const GridSpaceComponent& here = getGridSpace("Next space doesn't have grid");
    Markers neighbours = getMarkersIn(group);
    std::erase_if(neighbours, [&](const SpreadingTileStartComponent* other) {
        return !GameboardUtilities::areGridSpacesAdjacent(&here, &other->getGridSpace("Other start doesn't have grid"));
    });
    return neighbours;
}

// The name does double duty: it marks this marker as taken, and it is the scene group through
// which the wave finds the island.
void SpreadingTileStartComponent::joinIsland(const std::string& name) {
    mIslandName = name;
    GroupsComponent::join(*getOwner(), name);
}

void SpreadingTileStartComponent::createIslandHere() {
    // Islands share no cell, so the coordinates of the starting cell give each one a name of its
    // own.
    const std::string name = getGridSpace().generateCoordString();
    for (Markers stack{this}; !stack.empty();) {
        SpreadingTileStartComponent* const marker = stack.back();
        stack.pop_back();
        // A marker can be pushed by several neighbours, and this test is what ends the loop. In a
        // row A, B, C that starts at A, B pushes A and C, and A is dropped when it comes up again.
        if (marker->isInIsland()) continue;
        marker->joinIsland(name);
        std::ranges::copy(marker->findNeighboursIn(mCentroidSpreadGroup), std::back_inserter(stack));
    }
}

auto SpreadingTileStartComponent::advanceWave(const Markers& front) const -> Markers {
    Markers next;
    for (const SpreadingTileStartComponent* const marker : front) {
        for (SpreadingTileStartComponent* const neighbour : marker->findNeighboursIn(mIslandName)) {
            if (neighbour->mWaveDistance != UNREACHED) continue;
            // Set before the marker is added to the next front, so one that touches two markers of
            // this front is taken only once.
            neighbour->mWaveDistance = marker->mWaveDistance + 1;
            next.push_back(neighbour);
        }
    }
    return next;
}

// Needs createIslandHere() to have run first: with this marker in the group the island is not
// empty, which the division and the random index rely on.
void SpreadingTileStartComponent::queueSpreadingForIsland() {
    const Markers island = getMarkersIn(mIslandName);
    const float step = std::min(WAVE_SECONDS / static_cast<float>(island.size()), MAX_SECONDS_BETWEEN_PIECES);
    SpreadingTileStartComponent* const origin = island[engine::randomIndex(island.size())];
    origin->mWaveDistance = 0;

    int queued = 0;
    for (Markers front{origin}; !front.empty(); front = advanceWave(front)) {
        engine::shuffleInPlace(front);
        // The counter runs on from one front to the next, so nearer cells always freeze first and
        // only the order within a front is random. Three in a row, started from the middle, get 0
        // seconds, then 0.4 and 0.8 for the two ends in either order.
        for (SpreadingTileStartComponent* const marker : front)
            marker->queueSpread(step * static_cast<float>(queued++));
    }
}

}  // namespace game
