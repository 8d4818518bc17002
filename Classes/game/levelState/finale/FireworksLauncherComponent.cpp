/*
 * Sends out one firework per spare move, at a fixed interval, each to a different letter tile
 * picked at random. launchFireworks() gathers the targets, and then each launch queues the next
 * while any are left to go. Landings are counted separately, and the finished signal fires when
 * nothing is in flight or waiting. The launcher must be in the scene first, because that is when
 * it finds the moves label.
 */
#include "game/levelState/finale/FireworksLauncherComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/utilities/Chance.h"
#include "game/levelState/finale/FireworksComponent.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/hud/NumberOfMovesLabelComponent.h"
#include "game/levelState/tiles/LetterTileComponent.h"

namespace game {
namespace {

using engine::globals;
using engine::SceneObject;

constexpr char FIREWORKS_PATH[] = "objects/levels/finale/fireworks";
constexpr char RING_PATH[] = "objects/effects/Ring";
constexpr char REMAINING_MOVES_GROUP[] = "RemainingMoves";
constexpr char MOVES_ROOT_GROUP[] = "MovesRootGroup";

}  // namespace

REGISTER_SERIALIZED_TYPE(FireworksLauncherComponent);

void FireworksLauncherComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&FireworksLauncherComponent::mLaunchFireworksIntervalSeconds>("LaunchFireworksIntervalSeconds");
}

SceneObject& FireworksLauncherComponent::getFirstMemberOf(const char* group, const char* messageIfEmpty) const {
    const auto& groups =
        requireRootComponent<engine::GroupsManagerComponent>("No groups manager component in the scene");
    const auto* const members = groups.getGroup(group);
    ENGINE_ASSERT(members, messageIfEmpty);
    return *members->front();
}

void FireworksLauncherComponent::onAddedToScene() {
    const SceneObject& label = getFirstMemberOf(REMAINING_MOVES_GROUP, "group should not be empty.");
    mMovesLabel = &label.requireComponent<NumberOfMovesLabelComponent>("No NumberOfMovesLabelComponent found!");
}

void FireworksLauncherComponent::launchFireworks(unsigned count) {
    // Tests and sets the flag in one go. It stays set until the last landing, so a call made in
    // between changes nothing.
    if (std::exchange(mIsLaunching, true)) {
        LOG(Warning) << "Can't Launch fireworks when fireworks are already launching";
        return;
    }
    mFireworksToLaunch = count;
    mCandidates.clear();
    const auto& gameboard = requireRootComponent<GameboardComponent>("No GameboardComponent found!");
    // The targets are gathered once, before the first launch. Tiles without a letter are never
    // aimed at.
    for (SceneObject* const tile : gameboard.getInteractableTileObjects()) {
        if (tile->getComponent<LetterTileComponent>()) mCandidates.emplace_back(tile);
    }

    if (hasMoreToLaunch()) {
        queueFirework();
    } else {
        // With nothing to launch, the signal fires before this call returns, so listeners must be
        // connected by then.
        onLastFireworkFinishedLaunching();
    }
}

void FireworksLauncherComponent::queueFirework() {
    runAfterDelay(mLaunchFireworksIntervalSeconds, [this] { launchFirework(); });
}

void FireworksLauncherComponent::launchFirework() {
    // The label counts down as a firework leaves, not as it lands: with 5 to launch, the first one
    // makes it show 4.
    mMovesLabel->updateLabel(--mFireworksToLaunch);
    SceneObject* const object = globals().getSceneFactory().createSceneObject(FIREWORKS_PATH);
    auto& firework =
        object->requireComponent<FireworksComponent>("fireworks object must have a FireWorksComponent on it.");
    // Must come before launch(), which reads the world position of the firework to set its course.
    getOwner()->addChild(object);

    const auto target = mCandidates.begin() + static_cast<std::ptrdiff_t>(engine::randomIndex(mCandidates.size()));
    firework.getFireworksFinishedLaunchingSignal().connect<&FireworksLauncherComponent::onFireworkLanded>(this);
    firework.launch(*target);
    // A tile that has been aimed at is no longer a candidate, so no two fireworks share a target.
    mCandidates.erase(target);
    ++mFireworksInFlight;

    playMovesHudFlash();
    if (hasMoreToLaunch()) queueFirework();
}

void FireworksLauncherComponent::playMovesHudFlash() const {
    SceneObject& dial = getFirstMemberOf(MOVES_ROOT_GROUP, "MovesRootGroup should not be empty.");
    dial.addChild(globals().getSceneFactory().createSceneObject(RING_PATH));
}

// The last to leave need not be the last to land.
void FireworksLauncherComponent::onFireworkLanded() {
    // Both tests are needed. If the first of two fireworks lands before the second has left, none
    // is in flight but one is still to go, and the signal has to wait.
    if (--mFireworksInFlight == 0 && !hasMoreToLaunch()) onLastFireworkFinishedLaunching();
}

void FireworksLauncherComponent::onLastFireworkFinishedLaunching() {
    // Cleared before the signal, so that a listener may start a new launch.
    mIsLaunching = false;
    mAllFinishedSignal();
}

}  // namespace game
