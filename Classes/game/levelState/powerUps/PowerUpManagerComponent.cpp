/*
 * Creates the level's power-ups, keeps the list of active ones and looks after the inspiration
 * arrows, which outlive the power-up that asked for them. Power-ups chosen before the level are
 * created and activated once the board is initialized, and each one calls `removeActivePowerUp`
 * when it has finished. For the arrows, `mInspirationTurn` follows a change of gravity: the turn
 * is noted, the next word search lays a word anew, and a turn without a search is forgotten when
 * the board becomes idle.
 */
#include "game/levelState/powerUps/PowerUpManagerComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/scenesCore/SceneState.h"
#include "game/levelState/LevelStateParameters.h"
#include "game/levelState/gameboard/BaseGameboardOverlayComponent.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GameboardInformationComponent.h"
#include "game/levelState/gameboard/InspirationGameboardOverlayComponent.h"
#include "game/levelState/hints/WordChoice.h"
#include "game/levelState/powerUps/BasePowerUpComponent.h"

namespace game {

REGISTER_SERIALIZED_TYPE(PowerUpManagerComponent);

void PowerUpManagerComponent::onInitialize() {
    const auto& board = getOwner()->requireComponent<GameboardComponent>("No gameboard component setup!");
    board.getGameboardInitializedSignal().connect<&PowerUpManagerComponent::onGameboardInitialized>(this);
    board.getCameraPanEndedSignal().connect<&PowerUpManagerComponent::onCameraPanEnded>(this);
}

void PowerUpManagerComponent::onAddedToScene() {
    const auto& board = getOwner()->requireComponent<GameboardComponent>("No gameboard component setup!");
    board.getGravityChangedSignal().connectOnce<&PowerUpManagerComponent::onGravityChanged>(this);
    board.getEnterIdleStateSignal().connectOnce<&PowerUpManagerComponent::onEnterIdle>(this);
    // The information component is optional here; without it no search is heard, and the arrows
    // are not laid anew after a turn.
    if (const auto* const information = getOwner()->getComponent<GameboardInformationComponent>()) {
        information->getAllWordsComputedSignal().connectOnce<&PowerUpManagerComponent::onAllWordsComputed>(this);
    }
}

void PowerUpManagerComponent::onRemovedFromScene() {
    if (const auto* const board = getOwner()->getComponent<GameboardComponent>()) {
        board->getGameboardInitializedSignal().disconnect<&PowerUpManagerComponent::onGameboardInitialized>(this);
        board->getGravityChangedSignal().disconnect<&PowerUpManagerComponent::onGravityChanged>(this);
        board->getEnterIdleStateSignal().disconnect<&PowerUpManagerComponent::onEnterIdle>(this);
    }
    if (const auto* const information = getOwner()->getComponent<GameboardInformationComponent>()) {
        information->getAllWordsComputedSignal().disconnect<&PowerUpManagerComponent::onAllWordsComputed>(this);
    }
}

void PowerUpManagerComponent::onGameboardInitialized() {
    const auto parameters = getOwner()->getSceneState()->getSceneStateParameters<LevelStartStateParameters>();
    // A level entered without start parameters simply has no power-ups to begin with.
    if (!parameters) return;
    for (const std::string& path : parameters->getAllPowerUpPaths()) createAndActivatePowerUp(path);
}

engine::SceneObject* PowerUpManagerComponent::createPowerUp(const std::string& path) {
    engine::SceneObject* const powerUp = engine::globals().getSceneFactory().createSceneObject(path);
    // The power-up is listed and has its parent before the signal goes out, so listeners already
    // find it among the active ones.
    mActivePowerUps.emplace_back(powerUp);
    getOwner()->addChild(powerUp);
    mPowerUpCreatedSignal(powerUp);
    return powerUp;
}

void PowerUpManagerComponent::createAndActivatePowerUp(const std::string& path) {
    // Looked up by the base type, since the scene file decides which subclass it holds.
    auto* const powerUp = createPowerUp(path)->getComponentDynamic<BasePowerUpComponent>();
    ENGINE_ASSERT(powerUp, "Created PowerUpTile is missing a PowerUpComponent!");
    powerUp->activate();
}

void PowerUpManagerComponent::removeActivePowerUp(engine::SceneObject* powerUp) {
    const auto isIt = [powerUp](const engine::SceneObject* active) { return active == powerUp; };
    // An object that is not listed, or was removed before, is ignored, so the removal signal goes
    // out once for each power-up.
    if (std::ranges::none_of(mActivePowerUps, isIt)) return;
    powerUp->removeFromParent();
    mPowerUpRemovedSignal(powerUp);
    // The entry goes last: while listeners handle the signal, the list still contains the
    // power-up.
    std::erase_if(mActivePowerUps, isIt);
}

// New power-ups are appended, so the last entry is the newest. Null when none is active.
BasePowerUpComponent* PowerUpManagerComponent::getLatestActivePowerUp() const {
    return mActivePowerUps.empty() ? nullptr : mActivePowerUps.back()->getComponentDynamic<BasePowerUpComponent>();
}

void PowerUpManagerComponent::showInspiration(const WordList::Word& word, InspirationStyle style) {
    // The style is stored before the arrows are laid, because `layInspiration` reads it, and it is
    // used again after each turn.
    mInspirationStyle = std::move(style);
    // A turn still pending for the previous word no longer matters, as the new word was chosen for
    // the board as it is now.
    mInspirationTurn = Turn::None;
    layInspiration(word);
}

void PowerUpManagerComponent::onGravityChanged() {
    // Without arrows on the board there is nothing to lay again, so the turn is not noted.
    if (isInspirationShown()) mInspirationTurn = Turn::Made;
}

// The search runs first of all that hear the board change, so the overlays of the old word are still on the board
// here, and leave with the word that takes their place.
void PowerUpManagerComponent::onAllWordsComputed() {
    // Searches that follow no turn leave the arrows alone.
    if (mInspirationTurn == Turn::None) return;
    const std::optional<WordList::Word> word = findInspirationAfterTurn();
    // With no word to show, the turn stays owed and the next search tries again. For example, a
    // turn gives `Made`, a search without result gives `Owed`, and a later search that finds a
    // word lays it and returns to `None`.
    mInspirationTurn = word ? Turn::None : Turn::Owed;
    if (word) layInspiration(*word);
}

// A turn that moved nothing leaves the overlays where they were.
void PowerUpManagerComponent::onEnterIdle() {
    // Only `Made` is reset. `Owed` outlasts the idle state, since its word is still to come.
    if (mInspirationTurn == Turn::Made) mInspirationTurn = Turn::None;
}

bool PowerUpManagerComponent::isInspirationShown() const {
    const auto* const overlays = getOwner()
                                     ->requireComponent<GameboardComponent>("No gameboard component setup!")
                                     .getOverlay(BaseGameboardOverlayComponent::OVERLAY_NAME);
    // An overlay entry that exists but is empty counts as not shown.
    return overlays && !overlays->empty();
}

/// The word that was shown, where the tiles still spell it and the device need not turn for it, else the first word in
/// the hints' order; where that waits for a turn too, the word that was shown still goes first.
std::optional<WordList::Word> PowerUpManagerComponent::findInspirationAfterTurn() const {
    const WordChoice choice(
        getOwner()->requireComponent<GameboardInformationComponent>("No GameboardInformationComponent defined!"));
    const std::string& text = mPreviousInspirationWord.text;
    std::optional<WordList::Word> word = choice.find(text, true);
    // The lengths are tried in the order drawn for the power-up. The previous word is not passed
    // along here, so it is not avoided.
    if (!word) word = choice.choose(mInspirationStyle.lengths);
    // Suppose the old word is still spelt but needs a turn. If the chosen word can be played now,
    // it wins; if it needs a turn as well, or there is none, the old word stays.
    if (!word || !choice.isPlayableNow(*word)) {
        if (auto same = choice.find(text, false)) word = std::move(same);
    }
    return word;
}

void PowerUpManagerComponent::layInspiration(const WordList::Word& word) {
    auto& board = getOwner()->requireComponent<GameboardComponent>("No gameboard component setup!");
    // The old arrows leave first, so two words are never marked at the same time.
    board.removeOverlay(BaseGameboardOverlayComponent::OVERLAY_NAME);

    const int length = static_cast<int>(word.path.size());
    for (int i = 0; i < length; ++i) {
        engine::SceneObject* const tile = board.getTileObject(word.path[i].x, word.path[i].y);
        // Each tile gets one overlay for each arrow path: a word of five letters with two paths
        // makes ten. The index and the length tell each overlay its place in the word.
        for (const std::string& arrowPath : mInspirationStyle.arrowPaths) {
            engine::globals()
                .getSceneFactory()
                .createSceneObject(arrowPath)
                ->requireComponent<InspirationGameboardOverlayComponent>(
                    "No InspirationGameboardOverlayComponent defined!")
                .addToGameboard(tile, getOwner(), i, length, mInspirationStyle.startDelay,
                                mInspirationStyle.repeatPause, mInspirationStyle.step, mInspirationStyle.wordDelay);
        }
    }
    // Reached both from a new power-up and after a turn, so the recorded word is the one that the
    // arrows now mark.
    setInspirationWord(word);
}

}  // namespace game
