#pragma once

#include "engine/components/fsm/FSMComponent.h"
#include "engine/components/messages/triggers/BaseTriggerComponent.h"
#include "stage/actions/Action.h"
#include "stage/input/Listeners.h"

namespace game {

class GridSpaceComponent;

/// A tutorial's hand: it traces a path of cells again and again, and rests while the player touches the screen.
class TileSelectorComponent : public engine::FSMComponent {
public:
    static constexpr char MESSAGE_INACTIVE[] = "TileSelectorInactive";
    static constexpr char MESSAGE_IDLE[] = "TileSelectorIdle";
    static constexpr char MESSAGE_SELECTION_START[] = "TileSelectorSelectionStart";
    static constexpr char MESSAGE_SELECTION_END[] = "TileSelectorSelectionEnd";

    class InactiveState;
    class IdleState;
    class SelectingState;
    class PostSelectionState;

    ~TileSelectorComponent() override;

    /// Takes x, y, x, y and so on, before the owner enters the scene.
    void setGridIndicesToFollow(std::vector<int> indices) { mGridIndices = std::move(indices); }
    void setShouldSelectTiles(bool shouldSelect) { mShouldSelectTiles = shouldSelect; }

    stage::Vec2 convertGridPositionToTileSelectorPosition(const GridSpaceComponent& cell) const;

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    /// Runs the steps and then enters `Next`, unless `stopMoving` comes first.
    template <typename Next>
    void moveThenEnter(std::vector<stage::Action*> steps);
    void stopMoving();

    void rest(bool shouldRestart);
    std::vector<stage::Action*> createPass() const;
    void selectTileUnderPointer();

    std::vector<int> mGridIndices;
    float mSpeed = 100.0f;  ///< Points a second. The rest are seconds.
    float mInactiveTime = 0.5f;
    float mIdleTime = 0.25f;
    float mSelectionStartPause = 0.25f;
    float mSelectionEndPause = 0.25f;
    float mPostSelectionTime = 0.5f;
    bool mShouldSelectTiles = true;

    std::vector<GridSpaceComponent*> mCells;
    stage::Ref<stage::Action> mAction;
    stage::Ref<stage::TouchListener> mListener;
};

/// Lets the hand's prefab animate it at each change of what it is doing.
class TileSelectorTriggersComponent : public engine::BaseTriggerComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    void onInactive() { trigger(mInactiveTriggers); }
    void onIdle() { trigger(mIdleTriggers); }
    void onSelectionStart() { trigger(mSelectionStartTriggers); }
    void onSelectionEnd() { trigger(mSelectionEndTriggers); }

    engine::MessageTriggers mInactiveTriggers;
    engine::MessageTriggers mIdleTriggers;
    engine::MessageTriggers mSelectionStartTriggers;
    engine::MessageTriggers mSelectionEndTriggers;
};

}  // namespace game
