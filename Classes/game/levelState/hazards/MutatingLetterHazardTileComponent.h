#pragma once

#include "engine/components/utility/GroupsManagerComponent.h"
#include "game/levelState/hazards/BaseHazardTileComponent.h"

namespace engine {
class GeneralTriggerComponent;
}

namespace game {

class GameboardComponent;

/// Moves its tile's letter one on in the alphabet after every word, once the tiles have come to rest.
class MutatingLetterHazardTileComponent : public BaseHazardTileComponent {
public:
    static constexpr char MESSAGE_MUTATE_LETTER[] = "MutateLetter";

    MutatingLetterHazardTileComponent();

    void onPostGameboardTriggered() { mWasWordPlayed = true; }
    void onPostTileDrop();
    void onTileMovementGroupChanged(const engine::GroupsManagerComponent::GroupChangedEvent& event);

    // One mutation, in order.
    void beginMutating();
    void triggerTransitionSequence();
    void mutateLetter();
    /// The last tile to finish has the words searched again.
    void decrementTilesMutating();

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    bool isDue() const { return mWasWordPlayed && !mIsMutating && countsTurns(); }
    engine::GroupsManagerComponent& getGroupsManager() const;
    /// Gives whether a mutation was under way, in which case the caller owes the board its count.
    bool standDown();
    /// For a tile that is cleared or replaced.
    void abandonMutation();
    /// Gives the number of tiles that are still mutating.
    int giveBackCount() const;

    engine::GeneralTriggerComponent* mLabelTriggers = nullptr;
    engine::GeneralTriggerComponent* mFlipTriggers = nullptr;
    float mMutateDelay = 0.0f;  ///< From the start of the animation to the change.
    float mMinimumTriggerDelay = 0.0f;
    float mMaximumTriggerDelay = 0.0f;

    engine::WeakPtr<GameboardComponent> mGameboard;  ///< Still needed after leaving the scene.
    stage::Ref<stage::Action> mTimer;
    bool mWasWordPlayed = false;
    bool mIsMutating = false;
};

}  // namespace game
