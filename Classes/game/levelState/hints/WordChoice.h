#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/levelState/gameboard/WordList.h"

namespace game {

class GameboardInformationComponent;

/// Picks from the board's list the word to show a player who is stuck. A word that everybody knows comes before any
/// rare one, since a rare word puzzles more than it helps, and within each a word that can be played as the device
/// stands comes before one that waits for a turn, so that a hint sends the player to a shut lock only for want of
/// another.
class WordChoice {
public:
    explicit WordChoice(const GameboardInformationComponent& information) : mInformation(information) {}

    /// Tries the lengths in order within each kind of word. `previous` is chosen again only when no kind holds another
    /// word; with nothing at all to offer, there is no word.
    std::optional<WordList::Word> choose(const std::vector<int>& lengths, const WordList::Word& previous = {}) const;
    /// The first listed path that spells `text`; only one that can be played now when `mustBePlayableNow`.
    std::optional<WordList::Word> find(const std::string& text, bool mustBePlayableNow) const;
    bool isPlayableNow(const WordList::Word& word) const;

private:
    using Words = std::vector<WordList::Word>;

    Words wordsOfKind(int length, bool playableNow, bool everyday) const;

    const GameboardInformationComponent& mInformation;
};

}  // namespace game
