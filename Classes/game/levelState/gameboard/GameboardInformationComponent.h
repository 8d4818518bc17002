#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/componentsCore/SceneComponent.h"
#include "game/levelState/gameboard/WordList.h"

namespace game {

class GameboardComponent;

/// Knows which words can be played in the board's window, and which letters lie there. It sits on the level's root,
/// and searches again whenever the board says that it has changed.
class GameboardInformationComponent : public engine::SceneComponent {
public:
    using Signal = engine::SignalDispatcher<>;
    /// False hides the word.
    using Filter = bool (*)(GameboardComponent& gameboard, WordList::Word& word);
    using Check = bool (*)(const GameboardComponent& gameboard, const WordList::Word& word);

    void findAllWords();
    void onGameboardTilesMoved();

    const WordList& getAvailableWordList() const { return mAvailableWordList; }
    /// Whether the last search met a tile that was still changing.
    bool doesBoardContainUpdatingTiles() const { return mHasUpdatingTiles; }

    /// Adding one again changes nothing.
    void addFilterFunction(Filter filter);
    bool doesWordPassFilters(WordList::Word& word) const;

    /// A listed word may still wait for the player to do something first, such as to turn the device so that a lock on
    /// its path opens. Such a check leaves the list alone: hints and the inspiration only prefer the words that pass.
    /// Adding one again changes nothing.
    void addPlayableNowCheck(Check check);
    bool isWordPlayableNow(const WordList::Word& word) const;

    /// Unlike the word list, these two keep up with tiles that clear.
    bool doesBoardContainAnyLettersInPhrase(const std::string& phrase) const;
    /// In lower case and in the phrase's order, with repeats.
    std::vector<char> findAllMissingLettersFromBoard(const std::string& phrase) const;

    void incrementTilesMutating() { ++mTilesMutating; }
    /// Gives the number that are left.
    int decrementTilesMutating();

    const Signal& getWordListCalculatedSignal() const { return mWordListCalculatedSignal; }
    const Signal& getAllWordsComputedSignal() const { return mAllWordsComputedSignal; }

protected:
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    char takeStockOf(const engine::SceneObject* tile);
    void onTileStartedClearing(engine::SceneObject* tile);
    bool isOnBoard(char letter) const;

    GameboardComponent* mGameboard = nullptr;
    WordList mAvailableWordList;
    std::array<int, 'z' - 'a' + 1> mLetterCounts{};
    std::vector<Filter> mFilters;
    std::vector<Check> mPlayableNowChecks;
    bool mHasUpdatingTiles = false;
    int mTilesMutating = 0;

    Signal mWordListCalculatedSignal;
    Signal mAllWordsComputedSignal;
};

}  // namespace game
