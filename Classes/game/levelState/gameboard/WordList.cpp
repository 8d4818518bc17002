/*
 * Files each word under the number of cells in its path, so a lookup by length is a single array
 * access, and keeps a running total beside the lists.
 */
#include "game/levelState/gameboard/WordList.h"

#include "engine/utilities/Logger.h"

namespace game {

void WordList::addWord(Word word) {
    mWordsByLength[word.path.size()].push_back(std::move(word));
    ++mTotalNumberOfWords;
}

// A negative length turns into a huge index and gives null, just as 8 does. The result points at
// the live list, so a later addWord or clear changes what the caller sees.
const std::vector<WordList::Word>* WordList::getWordsOfLength(int length) const {
    const auto index = static_cast<std::size_t>(length);
    return index < mWordsByLength.size() && !mWordsByLength[index].empty() ? &mWordsByLength[index] : nullptr;
}

void WordList::clear() {
    // The lists keep their room for the next search.
    for (std::vector<Word>& words : mWordsByLength) words.clear();
    mTotalNumberOfWords = 0;
}

void WordList::log() const {
    LOG(Trace) << "Word List:";
    LOG(Trace) << "Total Number of Words: " << mTotalNumberOfWords;
    for (std::size_t length = 0; length < mWordsByLength.size(); ++length) {
        if (mWordsByLength[length].empty()) continue;
        LOG(Trace) << "Words of Length " << length << ": " << mWordsByLength[length].size();
    }
}

}  // namespace game
