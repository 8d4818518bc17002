/*
 * Moves a hand over a list of board cells in a loop, selecting the tiles it passes if told to, and
 * gets out of the way while the player touches the screen. The cycle runs from inactive to idle,
 * selecting and post-selection, then back to idle. A state's timed action is held in mAction and
 * ends by entering the next state, and leaving a state stops it, so a touch can cut in at any
 * point. Messages sent on the owner announce the changes, and a companion component turns them
 * into triggers.
 */
#include "game/levelState/tutorial/TileSelectorComponent.h"

#include "engine/components/touch/TouchComponent.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/gameboard/TileSelectionComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "stage/actions/Actions.h"

namespace game {
namespace {

using namespace stage::actions;

TileSelectionComponent& selectionOf(const engine::SceneComponent& component) {
    return component.requireRootComponent<TileSelectionComponent>("No TileSelectionComponent defined.");
}

}  // namespace

REGISTER_SERIALIZED_TYPE(TileSelectorComponent);
REGISTER_SERIALIZED_TYPE(TileSelectorTriggersComponent);

/// Out of the player's way. The parameter says whether to start again after a while.
class TileSelectorComponent::InactiveState : public engine::FSMStateParameterized<bool> {
    void onEnter() override {
        auto& hand = getFSM<TileSelectorComponent>();
        hand.getOwner()->sendMessage(MESSAGE_INACTIVE);
        // Without the parameter no action is started, and the hand stays here until something
        // calls rest(true), as the end of a touch does.
        if (getParameter()) hand.moveThenEnter<IdleState>({delay(hand.mInactiveTime)});
    }
    void onExit() override { getFSM<TileSelectorComponent>().stopMoving(); }
};

/// Hovering over the first cell.
class TileSelectorComponent::IdleState : public engine::FSMState {
    void onEnter() override {
        auto& hand = getFSM<TileSelectorComponent>();
        if (!selectionOf(hand).getSelectedTiles().empty()) hand.rest(false);
        hand.getOwner()->sendMessage(MESSAGE_IDLE);
        // There is a first cell to stand on, because rest lets the inactive state time out into
        // this one only when mCells has entries.
        hand.getOwner()->setPosition(hand.convertGridPositionToTileSelectorPosition(*hand.mCells.front()));
        hand.moveThenEnter<SelectingState>({delay(hand.mIdleTime)});
    }
    void onExit() override { getFSM<TileSelectorComponent>().stopMoving(); }
};

// Two things run side by side here: the action carries the hand from cell to cell, and the update
// signal selects whatever tile lies under it.
class TileSelectorComponent::SelectingState : public engine::FSMState {
    void onEnter() override {
        auto& hand = getFSM<TileSelectorComponent>();
        hand.getOwner()->sendMessage(MESSAGE_SELECTION_START);
        hand.getOwner()->getUpdateSignal().connect<&TileSelectorComponent::selectTileUnderPointer>(&hand);
        hand.moveThenEnter<PostSelectionState>(hand.createPass());
    }
    void onExit() override {
        auto& hand = getFSM<TileSelectorComponent>();
        // This runs whether the pass finished or a touch cut it short. The hook goes before the
        // tiles are deselected, so that no later update selects them again.
        hand.getOwner()->getUpdateSignal().disconnect<&TileSelectorComponent::selectTileUnderPointer>(&hand);
        hand.stopMoving();
        selectionOf(hand).deselectAllTiles();
        hand.getOwner()->sendMessage(MESSAGE_SELECTION_END);
    }
};

// Waits a while after the tiles have been deselected, then returns to idle directly, without the
// longer way round through inactive.
class TileSelectorComponent::PostSelectionState : public engine::FSMState {
    void onEnter() override {
        auto& hand = getFSM<TileSelectorComponent>();
        hand.moveThenEnter<IdleState>({delay(hand.mPostSelectionTime)});
    }
    void onExit() override { getFSM<TileSelectorComponent>().stopMoving(); }
};

// The listener's callbacks capture this object, so they must not outlive it. The listener is null
// if onInitialize never ran.
TileSelectorComponent::~TileSelectorComponent() {
    if (mListener) mListener->detach();
}

void TileSelectorComponent::onRegisterSerializedMembers() {
    FSMComponent::onRegisterSerializedMembers();
    registerMember<&TileSelectorComponent::mGridIndices>("GridIndices");
    registerMember<&TileSelectorComponent::mSpeed>("Speed");
    registerMember<&TileSelectorComponent::mInactiveTime>("InactiveTime");
    registerMember<&TileSelectorComponent::mIdleTime>("IdleTime");
    registerMember<&TileSelectorComponent::mSelectionStartPause>("SelectionStartPause");
    registerMember<&TileSelectorComponent::mSelectionEndPause>("SelectionEndPause");
    registerMember<&TileSelectorComponent::mPostSelectionTime>("PostSelectionTime");
    registerMember<&TileSelectorComponent::mShouldSelectTiles>("ShouldSelectTiles");
}

void TileSelectorComponent::onInitialize() {
    // A finger coming down parks the hand with no restart. Lifting it, or a cancelled touch, parks
    // it with one, so the inactive time is counted from the end of the touch.
    mListener = stage::makeRef<stage::TouchListener>();
    mListener->onBegan = [this](stage::Touch*) {
        rest(false);
        return true;
    };
    mListener->onEnded = mListener->onCancelled = [this](stage::Touch*) { rest(true); };
}

void TileSelectorComponent::onAddedToScene() {
    if (!mGridIndices.empty()) {
        mCells =
            requireRootComponent<GameboardComponent>("No gameboard component in the scene").getGridSpaces(mGridIndices);
        // Dropping the nulls here lets the states dereference the entries without a test. The
        // order of the others is kept, and it is the path that the hand follows.
        std::erase(mCells, nullptr);
    }
    rest(true);
    getOwner()->addListener(mListener);
}

void TileSelectorComponent::onRemovedFromScene() {
    mListener->detach();
    // A step can end in the middle of a pass, whose tiles must not stay selected. A closing level needs no such care.
    if (getSceneRoot()->isRunning()) rest(false);
}

// Appends a call that enters the Next state and runs everything as one sequence. Stopping mAction
// therefore cancels the pending change of state along with the movement.
template <typename Next>
void TileSelectorComponent::moveThenEnter(std::vector<stage::Action*> steps) {
    steps.push_back(call(whileAlive([this] { setState<Next>(); })));
    mAction = getOwner()->runAction(sequence(steps));
}

void TileSelectorComponent::stopMoving() {
    // States call this on exit even if they started no action, as a parked hand does; the cleared
    // member makes such a call do nothing.
    if (const auto action = std::exchange(mAction, nullptr)) getOwner()->stopAction(action);
}

// With no cells to visit a restart is refused, so the hand stays inactive after a touch as well.
void TileSelectorComponent::rest(bool shouldRestart) { setState<InactiveState>(shouldRestart && !mCells.empty()); }

std::vector<stage::Action*> TileSelectorComponent::createPass() const {
    std::vector<stage::Action*> steps{delay(mSelectionStartPause)};
    // Counting starts at 1 because idle has already put the hand on the first cell. A single cell
    // gives no moves, only the two pauses, during which its tile can still be selected.
    for (std::size_t i = 1; i < mCells.size(); ++i) {
        const stage::Vec2 from = convertGridPositionToTileSelectorPosition(*mCells[i - 1]);
        const stage::Vec2 to = convertGridPositionToTileSelectorPosition(*mCells[i]);
        // Dividing the distance by the speed keeps one pace whatever the gap: at a speed of 200,
        // cells 100 apart take 0.5 seconds and cells 300 apart take 1.5.
        steps.push_back(moveTo(from.distanceTo(to) / mSpeed, to));
    }
    steps.push_back(delay(mSelectionEndPause));
    return steps;
}

// Goes through world space because the cell and the hand may hang under different nodes. The
// result is in the space of the hand's parent, as setting its position and moving it require, so
// the hand must have a parent.
stage::Vec2 TileSelectorComponent::convertGridPositionToTileSelectorPosition(const GridSpaceComponent& cell) const {
    return getOwner()->getParent()->convertToNodeSpace(cell.getOwner()->getWorldPosition());
}

// Called on each update of a pass, so a tile is selected again for as long as the hand is over it.
// Tiles are read from their cells each time, and a cell that is empty by then is passed over.
void TileSelectorComponent::selectTileUnderPointer() {
    if (!mShouldSelectTiles) return;
    for (const GridSpaceComponent* cell : mCells) {
        const engine::SceneObject* const object = cell->getTileObject();
        auto* const tile = object ? object->getComponent<TileComponent>() : nullptr;
        auto* const touch = object ? object->getComponent<engine::TouchComponent>() : nullptr;
        // The point tested is the owner's own position, so the origin of the hand object acts as
        // its fingertip.
        if (tile && touch && touch->isPointInBounds(getOwner()->getWorldPosition())) tile->select();
    }
}

void TileSelectorTriggersComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&TileSelectorTriggersComponent::mInactiveTriggers>("InactiveTriggers");
    registerMember<&TileSelectorTriggersComponent::mIdleTriggers>("IdleTriggers");
    registerMember<&TileSelectorTriggersComponent::mSelectionStartTriggers>("SelectionStartTriggers");
    registerMember<&TileSelectorTriggersComponent::mSelectionEndTriggers>("SelectionEndTriggers");
}

// The selector sends these messages on its own owner, so this component reacts only where it
// receives what that object is sent.
void TileSelectorTriggersComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    registerMessage<&TileSelectorTriggersComponent::onInactive>(TileSelectorComponent::MESSAGE_INACTIVE);
    registerMessage<&TileSelectorTriggersComponent::onIdle>(TileSelectorComponent::MESSAGE_IDLE);
    registerMessage<&TileSelectorTriggersComponent::onSelectionStart>(TileSelectorComponent::MESSAGE_SELECTION_START);
    registerMessage<&TileSelectorTriggersComponent::onSelectionEnd>(TileSelectorComponent::MESSAGE_SELECTION_END);
}

}  // namespace game
