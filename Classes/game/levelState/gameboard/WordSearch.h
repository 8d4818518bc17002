#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "game/levelState/gameboard/WordList.h"

namespace game {

class Lexicon;

/// Finds every path of touching cells that spells a word, in a window of up to 8 by 8 cells.
///
/// A set of cells is one 64-bit word, so a step costs one scan of the letters that can follow the prefix, rather than
/// one for each of the eight neighbours.
class WordSearch {
public:
    using Location = WordList::GridSpaceLocation;
    using OnWord = std::function<void(WordList::Word& word)>;

    static constexpr int MAX_SIDE = 8;

    /// `origin` is the window's lower left cell. Every cell blocks until it is given a letter.
    WordSearch(const Lexicon& lexicon, Location origin, OnWord onWord);

    /// Once for a cell, in lower case.
    void setLetter(Location location, char letter);

    /// Depth first, trying cells column by column and upwards. A word comes before the words that continue it.
    void run();

private:
    using Cells = std::uint64_t;  ///< Bit `MAX_SIDE * x + y` is a cell, so the lowest bit is the one to try first.
    using Letter = std::uint8_t;

    static constexpr int NUMBER_OF_CELLS = MAX_SIDE * MAX_SIDE;
    static constexpr int NUMBER_OF_LETTERS = 256;

    static constexpr std::array<Cells, NUMBER_OF_CELLS> findNeighbours();

    void extend(int firstChild, Cells reachable, Cells unused, std::size_t length);
    void report(std::size_t length) const;

    const Lexicon& mLexicon;
    Location mOrigin;
    OnWord mOnWord;

    std::array<Letter, NUMBER_OF_CELLS> mLetterAt{};
    std::array<Cells, NUMBER_OF_LETTERS> mCellsWith{};
    std::array<int, WordList::MAX_WORD_LENGTH> mPath{};
};

}  // namespace game
