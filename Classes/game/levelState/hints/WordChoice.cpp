/*
 * Filters the board's word list by length, by whether a word is common and by whether it can be
 * played now, then draws at random from the first group that offers something new. Nothing is
 * cached: each query reads the list and the board as they stand.
 */
#include "game/levelState/hints/WordChoice.h"

#include <algorithm>
#include <iterator>

#include "engine/utilities/Chance.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/Lexicon.h"
#include "game/levelState/gameboard/GameboardInformationComponent.h"

namespace game {
namespace {

using Words = std::vector<WordList::Word>;

bool holdsOtherThan(const Words& words, const WordList::Word& previous) {
    return words.size() > 1 || (words.size() == 1 && words.front() != previous);
}

/// Takes a list that holds some word other than `previous`.
const WordList::Word& pickOtherThan(const Words& words, const WordList::Word& previous) {
    // One redraw is enough when `previous` is listed once. With four words and a hit at index 2,
    // the second draw is from 0 and 1; with a hit at 0 it is from 1 to 3, so neither range is
    // empty.
    const std::size_t index = engine::randomIndex(words.size());
    if (words[index] != previous) return words[index];
    return index == 0 ? words[1 + engine::randomIndex(words.size() - 1)] : words[engine::randomIndex(index)];
}

}  // namespace

std::optional<WordList::Word> WordChoice::choose(const std::vector<int>& lengths,
                                                 const WordList::Word& previous) const {
    bool isPreviousThere = false;
    for (const bool everyday : {true, false}) {
        for (const bool playableNow : {true, false}) {
            // Length is the innermost choice: with lengths {5, 4}, a common four-letter word that
            // is playable now beats a common five-letter word that is not.
            for (const int length : lengths) {
                const Words words = wordsOfKind(length, playableNow, everyday);
                if (holdsOtherThan(words, previous)) return pickOtherThan(words, previous);
                isPreviousThere |= !words.empty();
            }
        }
    }
    // Getting here means that no list held another word, so a list that was not empty held just
    // `previous`.
    if (isPreviousThere) return previous;
    return std::nullopt;
}

std::optional<WordList::Word> WordChoice::find(const std::string& text, bool mustBePlayableNow) const {
    const Words* const words = mInformation.getAvailableWordList().getWordsOfLength(static_cast<int>(text.size()));
    if (!words) return std::nullopt;
    const auto found = std::ranges::find_if(*words, [&](const WordList::Word& word) {
        return word.text == text && (!mustBePlayableNow || isPlayableNow(word));
    });
    if (found == words->end()) return std::nullopt;
    return *found;
}

bool WordChoice::isPlayableNow(const WordList::Word& word) const { return mInformation.isWordPlayableNow(word); }

WordChoice::Words WordChoice::wordsOfKind(int length, bool playableNow, bool everyday) const {
    Words kind;
    const Words* const words = mInformation.getAvailableWordList().getWordsOfLength(length);
    if (!words) return kind;
    std::ranges::copy_if(*words, std::back_inserter(kind), [&](const WordList::Word& word) {
        return isPlayableNow(word) == playableNow && gameGlobals().getLexicon().isCommon(word.text) == everyday;
    });
    return kind;
}

}  // namespace game
