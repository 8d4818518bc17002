#pragma once

#include <array>
#include <cctype>

#include "game/globals/GameGlobals.h"
#include "game/globals/Lexicon.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/WordList.h"
#include "game/levelState/tiles/LetterTileComponent.h"
#include "game/levelState/tiles/TileComponent.h"

namespace support {

/// The obvious word search, one cell and one dictionary step at a time: what the real one is compared with. It is
/// written as fast as a plain walk goes, so that the comparison shows what the real search's own method gains: the
/// letters lie in a grid with a blank border, so a step needs no bounds test, and a cell on the path is blanked while
/// the walk goes on from it, so it needs no search of the path either.
class PlainWordSearch {
public:
    const game::WordList& run(const game::GameboardComponent& board) {
        mWords.clear();
        mLetters = {};
        int minX = 0, minY = 0, maxX = 0, maxY = 0;
        board.getInteractibleGridDimensions(minX, minY, maxX, maxY);
        mMinX = minX - BORDER;
        mMinY = minY - BORDER;
        for (int x = minX; x <= maxX; ++x) {
            for (int y = minY; y <= maxY; ++y) {
                mLetters[x - mMinX][y - mMinY] = usableLetterOf(board.getTileObject(x, y));
            }
        }
        const int firstLetters = mLexicon.getChildPointer(game::Lexicon::ROOT);
        if (firstLetters == game::Lexicon::NO_CHILD) return mWords;
        for (int x = BORDER; x <= maxX - mMinX; ++x) {
            for (int y = BORDER; y <= maxY - mMinY; ++y) walk(x, y, firstLetters, 0);
        }
        return mWords;
    }

private:
    static constexpr int BORDER = 1;

    static char usableLetterOf(const engine::SceneObject* tile) {
        const char letter = game::LetterTileComponent::letterOf(tile);
        const bool isUsable = letter && tile->getComponent<game::TileComponent>()->canBeUsedInWordList();
        return isUsable ? static_cast<char>(std::tolower(letter)) : '\0';
    }

    /// Tries the cell as letter number `length` of the path, among the children that start at `firstChild`.
    void walk(int x, int y, int firstChild, std::size_t length) {
        const char letter = mLetters[x][y];
        if (!letter) return;
        int index = firstChild;
        game::Lexicon::Node node = mLexicon.getNode(index);
        while (node.letter != letter) {
            if (node.isLastSibling) return;
            node = mLexicon.getNode(++index);
        }

        mPathX[length] = x;
        mPathY[length] = y;
        mText[length] = letter;
        ++length;
        if (node.isEndOfWord && length > 1) record(length);
        if (node.firstChild != game::Lexicon::NO_CHILD && length < game::WordList::MAX_WORD_LENGTH) {
            mLetters[x][y] = '\0';
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    if (dx != 0 || dy != 0) walk(x + dx, y + dy, node.firstChild, length);
                }
            }
            mLetters[x][y] = letter;
        }
    }

    void record(std::size_t length) {
        game::WordList::Word word;
        word.text.assign(mText.data(), length);
        for (std::size_t i = 0; i < length; ++i) word.path.push_back({mMinX + mPathX[i], mMinY + mPathY[i]});
        mWords.addWord(std::move(word));
    }

    const game::Lexicon& mLexicon = game::gameGlobals().getLexicon();
    std::array<std::array<char, game::GameboardComponent::MAX_VISIBLE_HEIGHT + 2 * BORDER>,
               game::GameboardComponent::MAX_VISIBLE_WIDTH + 2 * BORDER>
        mLetters{};
    int mMinX = 0, mMinY = 0;
    std::array<int, game::WordList::MAX_WORD_LENGTH> mPathX{}, mPathY{};
    std::array<char, game::WordList::MAX_WORD_LENGTH> mText{};
    game::WordList mWords;
};

}  // namespace support
