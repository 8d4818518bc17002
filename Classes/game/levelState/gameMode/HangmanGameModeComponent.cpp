/*
 * Ties the level's objective to a phrase from the level data. One shared PhraseGuessedEndCondition
 * serves as objective and as the record of guessed and queued letters. For a cleared tile the
 * order is fixed: ask whether it should fly up, queue it, then ask where it flies to.
 */
#include "game/levelState/gameMode/HangmanGameModeComponent.h"

#include <cstdlib>

#include "engine/utilities/StringUtilities.h"
#include "game/levelState/endConditions/PhraseGuessedEndCondition.h"
#include "game/levelState/gameboard/GameboardInformationComponent.h"
#include "game/levelState/hud/HangmanObjectiveHudComponent.h"
#include "game/levelState/tiles/LetterTileComponent.h"

namespace game {

REGISTER_SERIALIZED_TYPE(HangmanGameModeComponent);

void HangmanGameModeComponent::onRegisterSerializedMembers() {
    BaseGameModeComponent::onRegisterSerializedMembers();
    registerMember<&HangmanGameModeComponent::mPhraseToSolve>("PhraseToSolve");
}

void HangmanGameModeComponent::onInitialize() {
    BaseGameModeComponent::onInitialize();
    // Needs the phrase from the level data, so it can't be built earlier. The methods below use
    // mPhrase without a null check, apart from calculateNextLetterDropOverride.
    mPhrase = std::make_shared<PhraseGuessedEndCondition>(LevelEndType::Win, mPhraseToSolve);
    setObjective(mPhrase);
}

bool HangmanGameModeComponent::shouldObjectiveObjectFlyup(const engine::SceneObject* object) const {
    const auto* const letterTile = object->getComponent<LetterTileComponent>();
    return letterTile && !mPhrase->hasLetterBeenGuessedOrQueuedForFlyup(letterTile->getLetter());
}

void HangmanGameModeComponent::queueObjectiveObjectFlyup(const engine::SceneObject* object) {
    // Stands outside the assertion, since queueing is what gives the tile the phrase index that
    // getLocationForObjectiveFlyup reads.
    const bool isQueued = mPhrase->tryQueueTileForFlyup(object);
    ENGINE_ASSERT(isQueued, "Unable to queue letter for hangman flyup");
}

stage::Vec2 HangmanGameModeComponent::getLocationForObjectiveFlyup(const engine::SceneObject* object) const {
    const auto& hud = getObjectiveHud().requireComponent<HangmanObjectiveHudComponent>(
        "objectiveHud must have HangmanObjectiveHudComponent");
    return hud.getWorldPositionForPhraseIndex(mPhrase->getQueuedFlyupPhraseIndexForTile(object));
}

char HangmanGameModeComponent::calculateNextLetterDropOverride() const {
    auto* const information = getOwner()->getComponent<GameboardInformationComponent>();
    // While tiles are still updating, the letters on the board aren't settled yet.
    if (!mPhrase || !information || information->doesBoardContainUpdatingTiles()) return 0;

    const std::string& remaining = mPhrase->getLettersRemaining();
    if (information->doesBoardContainAnyLettersInPhrase(remaining)) return 0;

    const std::vector<char> letters = information->findAllMissingLettersFromBoard(remaining);
    std::string missing(letters.begin(), letters.end());
    if (missing.empty()) return 0;
    engine::StringUtilities::convertToUpper(missing);
    // The empty check above keeps this from dividing by zero. With 3 missing letters, a draw of 7
    // picks index 1.
    return missing[lrand48() % missing.size()];
}

}  // namespace game
