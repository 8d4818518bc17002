#pragma once

#include <algorithm>
#include <cctype>

#include "game/globals/GameGlobals.h"
#include "game/globals/Lexicon.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/WordList.h"
#include "game/levelState/tiles/LetterTileComponent.h"
#include "game/levelState/tiles/TileComponent.h"

namespace support {

/// The obvious word search, one cell and one dictionary step at a time: what the real one is compared with.
class PlainWordSearch {
public:
    const game::WordList& run(const game::GameboardComponent& board) {
        mWords.clear();
        board.getInteractibleGridDimensions(mMinX, mMinY, mMaxX, mMaxY);
        for (int x = mMinX; x <= mMaxX; ++x) {
            for (int y = mMinY; y <= mMaxY; ++y) letterAt(x, y) = usableLetterOf(board.getTileObject(x, y));
        }
        for (int x = mMinX; x <= mMaxX; ++x) {
            for (int y = mMinY; y <= mMaxY; ++y) walk(x, y, game::Lexicon::ROOT);
        }
        return mWords;
    }

private:
    static char usableLetterOf(const engine::SceneObject* tile) {
        const char letter = game::LetterTileComponent::letterOf(tile);
        const bool isUsable = letter && tile->getComponent<game::TileComponent>()->canBeUsedInWordList();
        return isUsable ? static_cast<char>(std::tolower(letter)) : '\0';
    }

    char& letterAt(int x, int y) { return mLetters[x - mMinX][y - mMinY]; }

    void walk(int x, int y, int prefix) {
        const game::WordList::GridSpaceLocation cell{x, y};
        if (x < mMinX || x > mMaxX || y < mMinY || y > mMaxY || std::ranges::find(mPath, cell) != mPath.end()) return;
        int node = 0;
        bool isWord = false;
        if (!letterAt(x, y) || !mLexicon.canAddLetterToPrefix(prefix, letterAt(x, y), node, isWord)) return;

        mPath.push_back(cell);
        if (isWord && mPath.size() > 1) record();
        if (mPath.size() < game::WordList::MAX_WORD_LENGTH) {
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    if (dx != 0 || dy != 0) walk(x + dx, y + dy, node);
                }
            }
        }
        mPath.pop_back();
    }

    void record() {
        game::WordList::Word word{{}, mPath};
        for (const auto& cell : mPath) word.text += letterAt(cell.x, cell.y);
        mWords.addWord(std::move(word));
    }

    const game::Lexicon& mLexicon = game::gameGlobals().getLexicon();
    char mLetters[game::GameboardComponent::MAX_VISIBLE_WIDTH][game::GameboardComponent::MAX_VISIBLE_HEIGHT] = {};
    int mMinX = 0, mMinY = 0, mMaxX = 0, mMaxY = 0;
    game::WordList::Path mPath;
    game::WordList mWords;
};

}  // namespace support
