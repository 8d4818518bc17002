#pragma once

#include "engine/components/utility/GroupsManagerComponent.h"
#include "game/levelState/finale/FinaleComponent.h"

// AnnounceFinale > ExplodeBonusTiles (until none is left) > LaunchFireworks > ExplodeFireworks > FinishLevel
// With no move to spare, the two firework states are skipped.

namespace engine {
class SpineAnimationComponent;
}

namespace stage {
struct SkeletonEvent;
}

namespace game {

class GameboardComponent;
class LevelStatusManagerComponent;
class TileComponent;

/// Lets a step of the finale reach the level.
class FinaleState : public engine::FSMState {
protected:
    FinaleComponent& finale() const { return getFSM<FinaleComponent>(); }
    GameboardComponent& board() const;
    LevelStatusManagerComponent& levelStatus() const;
    engine::GroupsManagerComponent& groups() const;
    /// Builds a scene file as a child of the finale's object.
    engine::SceneObject* addObject(const std::string& path) const;

    /// At the next step, so never inside the signal that asks for it.
    template <typename State>
    void goTo() {
        finale().runAtNextStep([this] { finale().setState<State>(); });
    }
};

/// A step that clears tiles, and has the board refilled once they have gone.
class FinaleWaveState : public FinaleState {
protected:
    /// At once if it is empty already.
    void refillWhenEmpty(const std::string& group);
    virtual void onBoardRefilled() = 0;

private:
    void onGroupChanged(const engine::GroupsManagerComponent::GroupChangedEvent& event);
    void refillIfEmpty();
    void onBoardStateChanged();

    std::string mAwaitedGroup;  ///< Empty while not waiting.
};

class FinaleComponent::AnnounceFinaleState : public FinaleState {
public:
    AnnounceFinaleState();

    void onEnter() override;
    void onExit() override;

private:
    void onAnimationEnd(engine::SpineAnimationComponent* skeleton, int track, const stage::SkeletonEvent* event,
                        int loopCount);

    stage::Ref<engine::SceneObject> mFinaleAnnouncement;
};

class FinaleComponent::ExplodeBonusTilesState : public FinaleWaveState {
public:
    static constexpr unsigned POINTS_PER_TILE = 100;

    void onEnter() override;

private:
    bool isReadyToExplode(const engine::SceneObject* bonusTile) const;
    void onBoardRefilled() override { goToNextState(); }
    void goToNextState();
};

class FinaleComponent::LaunchFireworksState : public FinaleState {
public:
    void onEnter() override;
    void onExit() override;

private:
    void onAllFireworksLanded() { goTo<ExplodeFireworksState>(); }

    stage::Ref<engine::SceneObject> mFireworksLauncher;
};

/// Pops the firework tiles one after another.
class FinaleComponent::ExplodeFireworksState : public FinaleWaveState {
public:
    static constexpr char FIREWORK_GROUP[] = "Firework";

    void onEnter() override;

private:
    void queuePop();
    void popFirework();
    void onBoardRefilled() override;
};

class FinaleComponent::FinishLevelState : public FinaleState {
public:
    void onEnter() override;
};

}  // namespace game
