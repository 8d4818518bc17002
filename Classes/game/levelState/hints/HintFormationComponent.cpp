/*
 * Picks a word from the board's information and animates its tiles after a wait, round after
 * round. The wait starts when all words have been computed and stops when a valid word is played.
 * Selecting a tile of the hinted word leads to another choice. A single action, mHintAction, holds
 * whichever wait is pending, and mHintWord is the word that it will show. Conditions such as the
 * preference and the board being idle are checked when the wait ends, not when it starts.
 */
#include "game/levelState/hints/HintFormationComponent.h"

#include <algorithm>

#include "engine/globals/Config.h"
#include "engine/globals/Globals.h"
#include "engine/globals/PreferencesManager.h"
#include "engine/globals/StateManager.h"
#include "engine/scenesCore/SceneState.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GameboardInformationComponent.h"
#include "game/levelState/gameboard/TileSelectionComponent.h"
#include "game/levelState/gameboard/WordFormationComponent.h"
#include "game/levelState/hints/HintData.h"
#include "game/levelState/hints/WordChoice.h"
#include "game/levelState/tiles/TileComponent.h"
#include "game/levelState/tutorial/TutorialComponent.h"
#include "stage/actions/Action.h"

namespace game {
namespace {

// Bounds the search in onTileSelected, which might otherwise not end when the playable words all
// share a selected tile.
constexpr int MAX_TRIES_TO_AVOID_SELECTION = 15;

}  // namespace

REGISTER_SERIALIZED_TYPE(HintFormationComponent);

void HintFormationComponent::onInitialize() { mHintData = &engine::config<HintData>(HintData::CONFIG_KEY); }

void HintFormationComponent::onAddedToScene() {
    getInformation().getAllWordsComputedSignal().connect<&HintFormationComponent::startHintTimer>(this);
    getSelection().getTileAddedSignal().connect<&HintFormationComponent::onTileSelected>(this);
    getWordFormation().getValidWordPlayedSignal().connect<&HintFormationComponent::onValidWordPlayed>(this);
    if (const auto* const tutorial = getOwner()->getComponent<TutorialComponent>()) {
        // The tutorial has the player's attention first; its completion signal enables the
        // component again.
        setEnabled(false);
        tutorial->getTutorialCompleteSignal().connect<&HintFormationComponent::onTutorialComplete>(this);
    }
}

void HintFormationComponent::onRemovedFromScene() {
    getInformation().getAllWordsComputedSignal().disconnect<&HintFormationComponent::startHintTimer>(this);
    getSelection().getTileAddedSignal().disconnect<&HintFormationComponent::onTileSelected>(this);
    getWordFormation().getValidWordPlayedSignal().disconnect<&HintFormationComponent::onValidWordPlayed>(this);
    if (const auto* const tutorial = getOwner()->getComponent<TutorialComponent>()) {
        tutorial->getTutorialCompleteSignal().disconnect<&HintFormationComponent::onTutorialComplete>(this);
    }
    // The pending action would otherwise outlast the signal connections that normally stop it.
    stopHintTimer();
}

GameboardInformationComponent& HintFormationComponent::getInformation() const {
    return getOwner()->requireComponent<GameboardInformationComponent>(
        "Owner should have a GameboardInformationComponent");
}

TileSelectionComponent& HintFormationComponent::getSelection() const {
    return getOwner()->requireComponent<TileSelectionComponent>("Owner should have a TileSelectionComponent");
}

WordFormationComponent& HintFormationComponent::getWordFormation() const {
    return getOwner()->requireComponent<WordFormationComponent>("Owner should have a WordFormationComponent");
}

void HintFormationComponent::chooseHintWord() {
    // No suitable choice gives a word with an empty path, which startHintTimer takes as nothing to
    // wait for.
    mHintWord =
        WordChoice(getInformation()).choose(mHintData->getWordLengthSelectionOrder()).value_or(WordList::Word{});
}

void HintFormationComponent::startHintTimer() {
    stopHintTimer();
    chooseHintWord();
    if (!mHintWord.path.empty()) playHintAfter(mHintData->getTimeUntilHint());
}

void HintFormationComponent::playHintAfter(float seconds) {
    // Replaces any earlier wait, so two series of rounds cannot run side by side.
    stopHintTimer();
    mHintAction = runAfterDelay(seconds, [this] { playHintAnimation(); });
}

void HintFormationComponent::stopHintTimer() { getOwner()->stopAction(std::exchange(mHintAction, nullptr)); }

void HintFormationComponent::playHintAnimation() {
    const bool areHintsWanted =
        engine::globals().getPreferencesManager().getPreferenceBool(engine::preferences::HINTS_ENABLED);
    // An unwanted moment does not end the hints: a fresh word is chosen and the full first wait
    // begins again. While the component is disabled, a pending wait renews itself here without
    // showing anything.
    if (!isEnabled() || !areHintsWanted || !isAwaitingAWord() || isHintWordPartiallySelected()) return startHintTimer();

    float delay = 0.0f;
    for (TileComponent* const tile : getHintTiles()) {
        tile->hintTrigger(delay);
        // With 0.2 seconds between tiles, a three-letter word stirs at 0, 0.2 and 0.4 seconds.
        // With 0 the tiles all stir together.
        delay += mHintData->getTimeBetweenTileAnimations();
    }
    // Keeps the same word for the next round, unlike startHintTimer.
    playHintAfter(mHintData->getTimeBetweenHintAnimations());
}

std::vector<TileComponent*> HintFormationComponent::getHintTiles() const {
    const auto& gameboard = getOwner()->requireComponent<GameboardComponent>("Owner should have a GameboardComponent");
    std::vector<TileComponent*> tiles;
    for (const auto& [x, y] : mHintWord.path) {
        // A cell on the path may have lost its tile since the word was computed.
        if (const auto* const tile = gameboard.getTileObject(x, y))
            tiles.push_back(tile->getComponent<TileComponent>());
    }
    return tiles;
}

// A level that is over waits for no word: its board is in the finale or blocked, or the level lies under the dialogs
// of its end, as it does under any other screen.
bool HintFormationComponent::isAwaitingAWord() const {
    // Compared by identity with the current scene state, so a level covered by another one does
    // not count as waiting.
    const engine::SceneState* const level = getOwner()->getSceneState();
    return level && engine::globals().getStateManager().getCurrentSceneState().get() == level &&
           getOwner()->requireComponent<GameboardComponent>("Owner should have a GameboardComponent").isIdle();
}

bool HintFormationComponent::isHintWordPartiallySelected() const {
    return std::ranges::any_of(getHintTiles(), &TileComponent::isSelected);
}

void HintFormationComponent::onTileSelected() {
    for (int tries = 0; tries < MAX_TRIES_TO_AVOID_SELECTION; ++tries) {
        // Leaves the running wait alone once the word has no selected tile, so a selection
        // elsewhere does not delay the hint.
        if (!isHintWordPartiallySelected()) return;
        chooseHintWord();
    }
    // The tries are used up: choose once more and start the full wait again. playHintAnimation
    // checks the selection before anything is shown.
    startHintTimer();
}

}  // namespace game
