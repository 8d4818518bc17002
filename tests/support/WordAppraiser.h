#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "support/Level.h"

namespace support {

/// How much a word would do for the level's goal, as a player judges it at a glance: one move ahead, with no thought of
/// the tiles that will fall in. It is good for one look at a board at rest.
class WordAppraiser {
public:
    explicit WordAppraiser(const Level& level);

    /// `gravity` is the way that tiles will fall when the word is played.
    double worthOf(const Level::Path& word, game::Direction gravity) const;

private:
    using Cells = std::set<Cell>;

    Cells cellsClearedBy(const Level::Path& word) const;
    double worthOfClearing(Cell cell) const;
    double worthOfHitting(Cell cell) const;
    double worthOfLetters(const Cells& cleared) const;
    double worthOfTokenFall(const Cells& cleared, game::Direction gravity) const;

    void measureWayToGoal();
    bool hasStamp(Cell cell) const;
    bool isBreakable(Cell cell) const;
    int heightOfColumn(int x) const;

    const Level& mLevel;
    bool mCountsTiles = false;
    bool mIsTower = false;
    std::string mMissingLetters;
    std::optional<Cell> mToken;
    std::map<Cell, int> mStepsToGoal;
};

}  // namespace support
