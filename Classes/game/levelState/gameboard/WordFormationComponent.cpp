/*
 * Spells a word from the selected letter tiles, and plays or rejects it on submission. While
 * enabled it follows the selection's signals: a tile about to be added may begin a new word, an
 * added tile appends its letter, and a removed one takes the last letter off.
 * TileSelectionComponent calls submitWord when it works off its deselections. From then on
 * mIsSubmitted guards the word against the tiles that leave, until the next tile starts afresh.
 */
#include "game/levelState/gameboard/WordFormationComponent.h"

#include <algorithm>

#include "engine/components/audio/PlaySoundEffectComponent.h"
#include "engine/components/utility/GroupsManagerComponent.h"
#include "engine/globals/Config.h"
#include "engine/globals/Globals.h"
#include "engine/globals/UserStatsManager.h"
#include "engine/utilities/StringUtilities.h"
#include "game/configData/TileTouchData.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/globals/Lexicon.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/gameboard/TileSelectionComponent.h"
#include "game/levelState/tiles/LetterTileComponent.h"
#include "game/levelState/tiles/TileComponent.h"

namespace game {
namespace {

using engine::SceneObject;

constexpr char CITY_SOUNDS_PREFIX[] = "levelSFX/levelSFX";
constexpr std::size_t SHORTEST_WORD_LENGTH = 2;
constexpr std::pair<std::size_t, const char*> STATS_BY_LENGTH[] = {
    {5, "FiveLetterWordsMade"}, {6, "SixLetterWordsMade"}, {8, "EightLetterWordsMade"}};

const LetterTileComponent& letterTileOf(const SceneObject& tile) {
    return tile.requireComponent<LetterTileComponent>("Scene object does not have a letter tile component");
}

// The length must match exactly: seven letters raise no count, and eight do not also count as six.
void recordWordOfLength(std::size_t wordLength) {
    for (const auto& [length, stat] : STATS_BY_LENGTH) {
        if (length == wordLength) engine::globals().getUserStatsManager().incrementStat(stat, 1);
    }
}

}  // namespace

REGISTER_SERIALIZED_TYPE(WordFormationComponent);

void WordFormationComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&WordFormationComponent::mInvalidWordTriggers>("InvalidWordTriggers");
    registerMember<&WordFormationComponent::mDefaultValidWordTriggers>("DefaultValidWordTriggers");
    registerMember<&WordFormationComponent::mWordLengthToValidWordTriggers>("WordLengthToValidWordTriggers");
    registerMember<&WordFormationComponent::mClearCountToWordLengthMap>("ClearCountToWordLengthMap");
}

void WordFormationComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    mTwoLetterDelay = LetterTileComponent::getTileTouchData().getTwoLetterWordValidAfterTileDeselectDelay();
    useSoundsOfCurrentCity();
}

void WordFormationComponent::useSoundsOfCurrentCity() {
    const std::string city = gameGlobals().getLevelProgressionManager().getCurrentCityShortName();
    const auto& sounds =
        engine::config<engine::SerializedMapString>(CITY_SOUNDS_PREFIX + engine::StringUtilities::capitalize(city));
    for (const auto& [key, name] : sounds.getMap()) {
        getTarget()
            ->requireComponent<engine::PlaySoundEffectComponent>("Word formation's target must be able to play sounds")
            .setSoundKey(key, name);
    }
}

void WordFormationComponent::onEnabled() {
    TileSelectionComponent& selection = getSelection();
    selection.getBeforeTileIsAddedSignal().connectOnce<&WordFormationComponent::tryToBeginNewWord>(this);
    selection.getTileAddedSignal().connectOnce<&WordFormationComponent::addLetterTileObjectToSelection>(this);
    selection.getLastTileRemovedSignal().connectOnce<&WordFormationComponent::removeLastLetterTileFromWord>(this);
    // Whatever rules the selection had are replaced: from here on only letter tiles next to the
    // last one may follow.
    selection.removeAllSelectionRestrictions();
    selection.addSelectionRestriction(std::make_shared<LetterTileSelectionRestriction>());
    selection.addSelectionRestriction(std::make_shared<AdjacentTileSelectionRestriction>());
}

void WordFormationComponent::onDisabled() {
    // Unlike onEnabled, this accepts that the selection is missing and then has nothing to undo.
    auto* const selection = getOwner()->getComponent<TileSelectionComponent>();
    if (!selection) return;
    selection->getBeforeTileIsAddedSignal().disconnect<&WordFormationComponent::tryToBeginNewWord>(this);
    selection->getTileAddedSignal().disconnect<&WordFormationComponent::addLetterTileObjectToSelection>(this);
    selection->getLastTileRemovedSignal().disconnect<&WordFormationComponent::removeLastLetterTileFromWord>(this);
    selection->removeAllSelectionRestrictions();
}

TileSelectionComponent& WordFormationComponent::getSelection() const {
    return getOwner()->requireComponent<TileSelectionComponent>(
        "Scene object does not have a tile selection component");
}

// Judging

bool WordFormationComponent::isWordValid() const {
    // The lexicon is asked once for each spelling; setWord drops the answer.
    if (!mIsWordValid) mIsWordValid = gameGlobals().getLexicon().isValid(mWord);
    return *mIsWordValid;
}

bool WordFormationComponent::areAllWordRestrictionsMet() const {
    const auto canBeUsed = [](const SceneObject* tile) {
        const auto* const letter = tile->getComponent<LetterTileComponent>();
        return letter && letter->canLetterBeUsedInWord();
    };
    // An empty selection passes the first test, so this alone does not mean that there is a word.
    return std::ranges::all_of(getSelection().getSelectedTiles(), canBeUsed) &&
           std::ranges::all_of(mWordRestrictions, &IWordRestriction::isRestrictionMet);
}

bool WordFormationComponent::shouldAllowTwoLetterWordSubmissions() const {
    // The selection's clock starts far in the past, so a two-letter word is allowed before any
    // tile has been deselected.
    return getSelection().getTimeSinceLastTileDeselection() >= mTwoLetterDelay;
}

void WordFormationComponent::addWordRestriction(std::shared_ptr<IWordRestriction> restriction) {
    mWordRestrictions.push_back(std::move(restriction));
}

void WordFormationComponent::removeWordRestriction(const std::shared_ptr<IWordRestriction>& restriction) {
    // Compares pointers, so the very object that was added must be given; if it was added twice,
    // one entry stays.
    const auto found = std::ranges::find(mWordRestrictions, restriction);
    if (found != mWordRestrictions.end()) mWordRestrictions.erase(found);
}

// Spelling

void WordFormationComponent::setWord(std::string word) {
    mWord = std::move(word);
    // The stored verdict belongs to the old spelling.
    mIsWordValid.reset();
}

void WordFormationComponent::tryToBeginNewWord() {
    // Only the first tile after a submission gets past this line; later tiles extend the current
    // word.
    if (!std::exchange(mIsSubmitted, false)) return;
    clearWord();
    mWordFormationStartedSignal();
}

void WordFormationComponent::clearWord() {
    // After a rejection the word is already empty, so nothing is cleared or announced here. A
    // played word stays until this point.
    if (mWord.empty() || !isEnabled()) return;
    // This sends no removal signals, so the word is emptied in one go below instead of letter by
    // letter.
    getSelection().removeAllTilesFromSelection();
    setWord({});
    mWordClearedSignal();
    announceSelectionChange();
}

void WordFormationComponent::addLetterTileObjectToSelection(SceneObject* tile) {
    setWord(mWord + letterTileOf(*tile).getLetter());
    mLetterAddedSignal(mWord, canWordBePlayed());
    announceSelectionChange();
}

void WordFormationComponent::removeLastLetterTileFromWord() {
    // Once submitted, the word must outlast its tiles, which are deselected right afterwards.
    // Before that, each removed tile takes one character with it.
    if (!mIsSubmitted) {
        if (!mWord.empty()) setWord(mWord.substr(0, mWord.size() - 1));
        mLetterRemovedSignal(mWord, canWordBePlayed());
    }
    announceSelectionChange();
}

void WordFormationComponent::deselectAllLetterTilesAfter(const SceneObject* tile) {
    if (!isEnabled()) return;
    getSelection().deselectTilesAfter(tile);
    announceSelectionChange();
}

void WordFormationComponent::announceSelectionChange() {
    if (SceneObject* const root = getSceneRoot()) root->sendMessage(levelMessages::TILE_SELECTION_CHANGED);
}

// Playing

void WordFormationComponent::submitWord() {
    // The enabled test comes first, so a disabled component leaves the flag alone. A second
    // submission before a new tile is ignored.
    if (!isEnabled() || std::exchange(mIsSubmitted, true)) return;
    // Guards against a player sliding back to give up a word: going from three letters to two and
    // lifting before the delay has passed rejects the word, even if those two letters are valid.
    const bool isBackingOut = mWord.size() == SHORTEST_WORD_LENGTH && !shouldAllowTwoLetterWordSubmissions();
    if (canWordBePlayed() && !isBackingOut) {
        playWord();
    } else {
        rejectWord();
    }
}

void WordFormationComponent::rejectWord() {
    trigger(mInvalidWordTriggers);
    mInvalidWordSubmittedSignal();
    // Cleared last, so the triggers and listeners above can still read the rejected word.
    setWord({});
}

void WordFormationComponent::playWord() {
    trigger(chooseValidWordTriggers());
    // The signals and the statistics use this copy, so they do not depend on mWord staying
    // unchanged while listeners run.
    mLastSubmittedWord = mWord;
    mPreValidWordPlayedSignal(mLastSubmittedWord);
    mValidWordPlayedSignal(mLastSubmittedWord);
    recordWordOfLength(mLastSubmittedWord.size());
}

// Picks the longest listed length that does not exceed the word: with lists for 3, 5 and 7, six
// letters give 5. The count of cleared tiles can then raise it, never lower it. With 10 tiles to
// clear and an entry of 7 for a count of 8, the search walks down from 10, stops at 8 and gives 7.
// If neither step finds a length, the default list is used.
const engine::MessageTriggers& WordFormationComponent::chooseValidWordTriggers() const {
    int length = static_cast<int>(mWord.size());
    while (length >= 0 && !mWordLengthToValidWordTriggers.contains(std::to_string(length))) --length;

    for (int count = countTilesToClear(); count >= 0; --count) {
        const auto found = mClearCountToWordLengthMap.find(std::to_string(count));
        if (found == mClearCountToWordLengthMap.end() || found->second < length) continue;
        length = found->second;
        break;
    }
    if (length < 0) return mDefaultValidWordTriggers;

    const auto chosen = mWordLengthToValidWordTriggers.find(std::to_string(length));
    // A length raised by the clear count must have a list of its own; there is no second search
    // downwards.
    ENGINE_ASSERT(chosen != mWordLengthToValidWordTriggers.end(),
                  "map::at: WordLengthToValidWordTriggers has no list for " + std::to_string(length));
    return chosen->second->getMessageTriggers();
}

int WordFormationComponent::countTilesToClear() const {
    const auto* const groups = getOwner()->getComponent<engine::GroupsManagerComponent>();
    const auto* const exploding = groups ? groups->getGroup(levelGroups::TILE_EXPLODING) : nullptr;
    // Letters and exploding tiles are simply added: five letters and a group of three give 8. A
    // missing group counts as zero.
    return static_cast<int>(mWord.size() + (exploding ? exploding->size() : 0));
}

}  // namespace game
