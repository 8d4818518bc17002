/*
 * Rebuilds a list of words and a tally of letters from the tiles in the board's interactible
 * window. While the component is enabled, the board's changed signal starts a search, which
 * empties both, takes stock of each cell, and lets the filters judge each word found before it is
 * listed. Between searches the tally alone is lowered as tiles start to clear. Filters shape the
 * list itself, while the playable-now checks run only when a caller asks about a word.
 */
#include "game/levelState/gameboard/GameboardInformationComponent.h"

#include <algorithm>

#include "engine/components/utility/GroupsComponent.h"
#include "engine/utilities/StringUtilities.h"
#include "game/globals/GameGlobals.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/WordSearch.h"
#include "game/levelState/tiles/LetterTileComponent.h"
#include "game/levelState/tiles/TileComponent.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::StringUtilities;

// Either side of the window may be the longer one, so the larger limit has to fit. Raising one of
// them past the search's limit stops the build here.
static_assert(std::max(GameboardComponent::MAX_VISIBLE_WIDTH, GameboardComponent::MAX_VISIBLE_HEIGHT) <=
              WordSearch::MAX_SIDE);

char toLower(char letter) { return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter; }

// Takes letters only: 'C' gives 2, but any other character gives an index outside the tally, so
// callers test with isLetter first.
std::size_t placeInAlphabet(char letter) { return static_cast<std::size_t>(toLower(letter) - 'a'); }

}  // namespace

REGISTER_SERIALIZED_TYPE(GameboardInformationComponent);

void GameboardInformationComponent::onInitialize() {
    registerMessage<&GameboardInformationComponent::onTileStartedClearing>(levelMessages::TILE_STARTED_CLEARING);
}

void GameboardInformationComponent::onAddedToScene() {
    mGameboard = &requireRootComponent<GameboardComponent>("GameboardComponent must be on the root of the scene state");
    mGameboard->getGameboardChangedSignal().connect<&GameboardInformationComponent::onGameboardTilesMoved>(this);
}

void GameboardInformationComponent::onRemovedFromScene() {
    mGameboard->getGameboardChangedSignal().disconnect<&GameboardInformationComponent::onGameboardTilesMoved>(this);
}

void GameboardInformationComponent::onGameboardTilesMoved() {
    // While disabled, the list and the tally stay as the last search left them; a direct call of
    // findAllWords still searches.
    if (!isEnabled()) return;
    findAllWords();
    mAvailableWordList.log();
}

void GameboardInformationComponent::findAllWords() {
    // takeStockOf only ever adds, so without this reset a second search would double the counts
    // and the updating flag would never fall again.
    mAvailableWordList.clear();
    mLetterCounts = {};
    mHasUpdatingTiles = false;

    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    mGameboard->getInteractibleGridDimensions(minX, minY, maxX, maxY);
    WordSearch search(gameGlobals().getLexicon(), {minX, minY}, [this](WordList::Word& word) {
        // The filters get the word itself before it is moved, so whatever they change in it is
        // what gets listed.
        if (doesWordPassFilters(word)) mAvailableWordList.addWord(std::move(word));
    });
    for (int x = minX; x <= maxX; ++x) {
        for (int y = minY; y <= maxY; ++y) {
            if (const char letter = takeStockOf(mGameboard->getTileObject(x, y))) search.setLetter({x, y}, letter);
        }
    }
    search.run();

    // Sent after the run, so that listeners read the new list and not the emptied one.
    mWordListCalculatedSignal();
    mAllWordsComputedSignal();
}

/// Counts the tile's letter, and gives it in lower case if words may use it; otherwise 0.
char GameboardInformationComponent::takeStockOf(const SceneObject* tile) {
    const char letter = LetterTileComponent::letterOf(tile);
    if (!StringUtilities::isLetter(letter)) return LetterTileComponent::NO_LETTER;
    // Counted before the test below, so a letter on a tile that words may not use still counts as
    // being on the board.
    ++mLetterCounts[placeInAlphabet(letter)];

    if (!tile->getComponent<TileComponent>()->canBeUsedInWordList()) return LetterTileComponent::NO_LETTER;
    static const std::string updatingGroup = levelGroups::TILE_UPDATING;
    const auto* const groups = tile->getComponent<engine::GroupsComponent>();
    // One updating tile keeps the flag up for the rest of the search. Tiles that words may not use
    // have already returned and never raise it.
    mHasUpdatingTiles |= groups && groups->isInGroup(updatingGroup);
    return toLower(letter);
}

void GameboardInformationComponent::addFilterFunction(Filter filter) {
    if (std::ranges::find(mFilters, filter) == mFilters.end()) mFilters.push_back(filter);
}

bool GameboardInformationComponent::doesWordPassFilters(WordList::Word& word) const {
    // Stops at the first filter that refuses, so later ones don't see that word. With no filters
    // every word passes.
    return std::ranges::all_of(mFilters, [&](Filter filter) { return filter(*mGameboard, word); });
}

void GameboardInformationComponent::addPlayableNowCheck(Check check) {
    if (std::ranges::find(mPlayableNowChecks, check) == mPlayableNowChecks.end()) mPlayableNowChecks.push_back(check);
}

bool GameboardInformationComponent::isWordPlayableNow(const WordList::Word& word) const {
    return std::ranges::all_of(mPlayableNowChecks, [&](Check check) { return check(*mGameboard, word); });
}

void GameboardInformationComponent::onTileStartedClearing(SceneObject* tile) {
    const char letter = LetterTileComponent::letterOf(tile);
    // isOnBoard turns away non-letters, which have no place in the tally, and counts of zero,
    // which would otherwise go negative.
    if (isOnBoard(letter)) --mLetterCounts[placeInAlphabet(letter)];
}

bool GameboardInformationComponent::isOnBoard(char letter) const {
    return StringUtilities::isLetter(letter) && mLetterCounts[placeInAlphabet(letter)] > 0;
}

bool GameboardInformationComponent::doesBoardContainAnyLettersInPhrase(const std::string& phrase) const {
    return std::ranges::any_of(phrase, [this](char letter) { return isOnBoard(letter); });
}

std::vector<char> GameboardInformationComponent::findAllMissingLettersFromBoard(const std::string& phrase) const {
    std::vector<char> missing;
    for (const char letter : phrase) {
        // Spaces and punctuation are never missing. With only C and A on the board, "Cat tot"
        // gives t, t, o, t.
        if (StringUtilities::isLetter(letter) && !isOnBoard(letter)) missing.push_back(toLower(letter));
    }
    return missing;
}

int GameboardInformationComponent::decrementTilesMutating() {
    --mTilesMutating;
    ENGINE_ASSERT(mTilesMutating >= 0, "TilesMutating has reached negative");
    return mTilesMutating;
}

}  // namespace game
