#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace game {

/// The words that can be played on a board, by length. A word is listed once for every path that spells it.
class WordList {
public:
    /// Longer words can be played, but are never listed.
    static constexpr std::size_t MAX_WORD_LENGTH = 7;

    struct GridSpaceLocation {
        int x = 0;
        int y = 0;

        bool operator==(const GridSpaceLocation&) const = default;
    };

    /// A word's cells in letter order. They are held in place, since a search lists thousands of words.
    class Path {
    public:
        const GridSpaceLocation* begin() const { return mCells.data(); }
        const GridSpaceLocation* end() const { return mCells.data() + mSize; }
        const GridSpaceLocation& operator[](std::size_t index) const { return mCells[index]; }
        std::size_t size() const { return mSize; }
        bool empty() const { return mSize == 0; }

        void push_back(GridSpaceLocation cell) { mCells.at(mSize++) = cell; }
        void pop_back() { --mSize; }

        bool operator==(const Path& other) const { return std::ranges::equal(*this, other); }

    private:
        std::array<GridSpaceLocation, MAX_WORD_LENGTH> mCells;
        std::size_t mSize = 0;
    };

    struct Word {
        std::string text;  ///< In lower case.
        Path path;

        bool operator==(const Word& other) const { return path == other.path; }
    };

    void addWord(Word word);
    /// In order of discovery; null when there are none.
    const std::vector<Word>* getWordsOfLength(int length) const;
    int getTotalNumberOfWords() const { return mTotalNumberOfWords; }
    void clear();
    void log() const;

private:
    std::array<std::vector<Word>, MAX_WORD_LENGTH + 1> mWordsByLength;
    int mTotalNumberOfWords = 0;
};

}  // namespace game
