/*
 * Walks the board and the lexicon's letter tree together, so a path is dropped as soon as no word
 * starts with its letters. The caller gives every letter with setLetter and then calls run, which
 * starts the recursion in extend. Each level of extend picks one cell and writes it to the shared
 * mPath, from which report builds the word for the callback.
 */
#include "game/levelState/gameboard/WordSearch.h"

#include <bit>

#include "engine/utilities/Logger.h"
#include "game/globals/Lexicon.h"

namespace game {

constexpr std::array<WordSearch::Cells, WordSearch::NUMBER_OF_CELLS> WordSearch::findNeighbours() {
    // Column and row are compared apart, since numbers alone mislead: cells 7 and 8 are
    // consecutive, yet lie at the top of column 0 and the bottom of column 1. Cell 0 gets the
    // neighbours 1, 8 and 9.
    const auto touch = [](int a, int b) { return a - b <= 1 && b - a <= 1; };
    std::array<Cells, NUMBER_OF_CELLS> neighbours{};
    for (int cell = 0; cell < NUMBER_OF_CELLS; ++cell) {
        for (int other = 0; other < NUMBER_OF_CELLS; ++other) {
            if (other != cell && touch(cell / MAX_SIDE, other / MAX_SIDE) && touch(cell % MAX_SIDE, other % MAX_SIDE)) {
                neighbours[cell] |= Cells{1} << other;
            }
        }
    }
    return neighbours;
}

WordSearch::WordSearch(const Lexicon& lexicon, Location origin, OnWord onWord)
    : mLexicon(lexicon), mOrigin(origin), mOnWord(std::move(onWord)) {}

void WordSearch::setLetter(Location location, char letter) {
    const int x = location.x - mOrigin.x;
    const int y = location.y - mOrigin.y;
    ENGINE_ASSERT(x >= 0 && x < MAX_SIDE && y >= 0 && y < MAX_SIDE, "The window is too large for the word search");
    const int cell = MAX_SIDE * x + y;
    mLetterAt[cell] = static_cast<Letter>(letter);
    // A second letter for the same cell would leave its bit under the first one too, and extend
    // relies on each cell being listed only under its own letter.
    mCellsWith[mLetterAt[cell]] |= Cells{1} << cell;
}

void WordSearch::run() {
    constexpr Cells ALL = ~Cells{0};
    const int firstChild = mLexicon.getChildPointer(Lexicon::ROOT);
    if (firstChild != Lexicon::NO_CHILD) extend(firstChild, ALL, ALL, 1);
}

/// Tries each reachable cell as letter number `length` of the path.
void WordSearch::extend(int firstChild, Cells reachable, Cells unused, std::size_t length) {
    static constexpr auto NEIGHBOURS = findNeighbours();

    int nodeOf[NUMBER_OF_LETTERS];  // Only the letters of `fitting` are read, so clearing it would be wasted time.
    Cells fitting = 0;
    for (int index = firstChild;; ++index) {
        const Lexicon::Node child = mLexicon.getNode(index);
        const auto letter = static_cast<Letter>(child.letter);
        // Siblings lie at consecutive indexes. A cell without a letter is in no set of mCellsWith,
        // so it can never become fitting.
        nodeOf[letter] = index;
        fitting |= mCellsWith[letter];
        if (child.isLastSibling) break;
    }

    // The lowest set bit is the next cell, and `fitting - 1` clears it: from 1100 the loop takes
    // cell 2, leaves 1000, then takes cell 3.
    for (fitting &= reachable; fitting != 0; fitting &= fitting - 1) {
        const int cell = std::countr_zero(fitting);
        const Lexicon::Node node = mLexicon.getNode(nodeOf[mLetterAt[cell]]);
        // Deeper calls write only later entries, so the path up to here stays intact while the
        // cells of this level take turns.
        mPath[length - 1] = cell;
        // The dictionary refuses single letters, so a board that has nothing longer must count as dead.
        if (node.isEndOfWord && length > 1) report(length);
        if (node.firstChild != Lexicon::NO_CHILD && length < WordList::MAX_WORD_LENGTH) {
            // `unused` still holds this cell in the first mask, which does no harm because a cell
            // is not its own neighbour. The length limit also keeps mPath and the word's path
            // within their arrays.
            extend(node.firstChild, NEIGHBOURS[cell] & unused, unused & ~(Cells{1} << cell), length + 1);
        }
    }
}

void WordSearch::report(std::size_t length) const {
    WordList::Word word;
    for (std::size_t i = 0; i < length; ++i) {
        const int cell = mPath[i];
        word.text.push_back(static_cast<char>(mLetterAt[cell]));
        word.path.push_back({mOrigin.x + cell / MAX_SIDE, mOrigin.y + cell % MAX_SIDE});
    }
    mOnWord(word);
}

}  // namespace game
