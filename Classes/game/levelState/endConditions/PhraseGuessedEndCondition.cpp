/*
 * Hides a phrase behind blanks and uncovers one place for each cleared letter tile that still has
 * a match. The places not yet spoken for are kept by letter. A tile may reserve one early, through
 * tryQueueTileForFlyup(), or draw one when it finishes clearing. Either way the place leaves the
 * free list when it is picked, so no two tiles get the same one. The text changes only when
 * clearing ends, and then the condition is checked.
 */
#include "game/levelState/endConditions/PhraseGuessedEndCondition.h"

#include <algorithm>
#include <cstdlib>

#include "engine/utilities/MapUtilities.h"
#include "engine/utilities/StringUtilities.h"
#include "engine/utilities/TimeUtilities.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/tiles/LetterTileComponent.h"

namespace game {

using engine::StringUtilities;

REGISTER_SERIALIZED_TYPE(PhraseGuessedEndCondition);

PhraseGuessedEndCondition::PhraseGuessedEndCondition() : PhraseGuessedEndCondition(LevelEndType::Win, "") {}

PhraseGuessedEndCondition::PhraseGuessedEndCondition(LevelEndType type, std::string phrase)
    : BaseLevelEndCondition(type), mPhrase(std::move(phrase)) {
    // The serialized phrase arrives after construction, so onSerializedMembersAssigned() does this
    // again for the loaded text.
    hidePhrase();
    registerMessage<&PhraseGuessedEndCondition::onTileFinishedClearing>(levelMessages::TILE_FINISHED_CLEARING);
}

void PhraseGuessedEndCondition::registerSerializedMembers() {
    BaseLevelEndCondition::registerSerializedMembers();
    registerMember<&PhraseGuessedEndCondition::mPhrase>("PhraseToGuess");
}

// Rebuilds both display strings and the free places from mPhrase. Keys are in upper case whatever
// the phrase uses: "Noon" gives N the places 0 and 3, and O the places 1 and 2.
void PhraseGuessedEndCondition::hidePhrase() {
    mRevealedPhrase = convertLettersToBlanks(mPhrase);
    mLettersRemaining = mPhrase;

    std::string upperCase = mPhrase;
    StringUtilities::convertToUpper(upperCase);
    mHiddenIndices.clear();
    for (int index = 0; index < std::ssize(upperCase); ++index) {
        if (StringUtilities::isLetter(upperCase[index])) mHiddenIndices[upperCase[index]].push_back(index);
    }
}

std::string PhraseGuessedEndCondition::convertLettersToBlanks(std::string text) {
    std::ranges::replace_if(text, &StringUtilities::isLetter, HIDDEN_LETTER);
    return text;
}

std::string PhraseGuessedEndCondition::addSpacesBetweenLetters(const std::string& text) {
    std::string spaced;
    bool hasSeenLetter = false;
    for (const char character : text) {
        const bool isLetter = StringUtilities::isLetter(character) || isLetterNotGuessed(character);
        // The first letter or blank gets no space before it, and other characters never do: "A'B"
        // becomes "A' B".
        if (isLetter && std::exchange(hasSeenLetter, true)) spaced += ' ';
        spaced += character;
    }
    return spaced;
}

bool PhraseGuessedEndCondition::tryQueueTileForFlyup(const engine::SceneObject* tile) {
    const auto* const letterTile = tile->getComponent<LetterTileComponent>();
    const int index = letterTile ? getRandomIndexForLetterAndErase(letterTile->getLetter()) : NO_INDEX;
    if (index == NO_INDEX) return false;
    // A tile should be queued once, since a second success would replace the place it already
    // holds.
    mQueuedIndices[tile] = index;
    return true;
}

int PhraseGuessedEndCondition::getQueuedFlyupPhraseIndexForTile(const engine::SceneObject* tile) const {
    return engine::valueOr(mQueuedIndices, tile, NO_INDEX);
}

int PhraseGuessedEndCondition::getRandomIndexForLetterAndErase(char letter) {
    const auto entry = mHiddenIndices.find(letter);
    if (entry == mHiddenIndices.end()) return NO_INDEX;

    std::vector<int>& indices = entry->second;
    srand48(engine::TimeUtilities::getCurrentTime());
    const auto pick = indices.begin() + lrand48() % std::ssize(indices);
    const int index = *pick;
    indices.erase(pick);
    // A letter without places must not stay in the map: hasLetterBeenGuessedOrQueuedForFlyup()
    // looks only for the key, and the modulo above needs a list that is not empty.
    if (indices.empty()) mHiddenIndices.erase(entry);
    return index;
}

void PhraseGuessedEndCondition::onTileFinishedClearing(engine::SceneObject* tile) {
    const auto* const letterTile = tile->getComponent<LetterTileComponent>();
    if (!letterTile) return;

    // Extracting also drops the reservation, so the map keeps no pointer to a tile that has
    // finished clearing.
    const auto queued = mQueuedIndices.extract(tile);
    const int index = queued ? queued.mapped() : getRandomIndexForLetterAndErase(letterTile->getLetter());
    if (index != NO_INDEX) {
        mRevealedPhrase[index] = mPhrase[index];
        mLettersRemaining[index] = ' ';
    }
    LOG(Trace) << "Current Phrase Guessed: " << mRevealedPhrase;
    checkConditionMet();
}

// Punctuation counts towards the total, as if it had been uncovered already.
void PhraseGuessedEndCondition::getObjectiveStats(float& ratio, int& remaining) const {
    // Only spaces are left out. "HI YOU!" has a total of 6, and with 5 blanks remaining the ratio
    // is already that of 1 to 6.
    const auto total = static_cast<int>(std::ssize(mPhrase) - std::ranges::count(mPhrase, ' '));
    remaining = static_cast<int>(std::ranges::count(mRevealedPhrase, HIDDEN_LETTER));
    ratio = ratioOf(total - remaining, total);
}

}  // namespace game
