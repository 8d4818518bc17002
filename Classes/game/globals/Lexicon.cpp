/*
 * Loads two word tries from files and answers whether a word, or a prefix on the way to one,
 * exists in them. Whole-word checks walk from the root, one child per letter, while the prefix
 * methods let a search go forward a letter at a time through the main trie. Both tries are views
 * into buffers that this object keeps alive.
 */
#include "game/globals/Lexicon.h"

#include <ctime>

#include "engine/utilities/FileUtilities.h"
#include "engine/utilities/Logger.h"
#include "engine/utilities/StringUtilities.h"

namespace game {
namespace {

constexpr const char* LEXICON_FILE = "data/lexicon/lexicon";
constexpr const char* COMMON_WORDS_FILE = "data/lexicon/common";
constexpr std::size_t SHORTEST_WORD = 2;

}  // namespace

Lexicon::~Lexicon() { LOG(Trace) << "Lexicon deallocated: " << this; }

void Lexicon::setupInitializationPhases(engine::InitializationManagerComponent* component) {
    registerPhase(component, engine::initializationPhases::Main, &Lexicon::initialize);
}

void Lexicon::initialize() {
    // A second call leaves the loaded tries alone and does not complete the phase again.
    if (mBuffer) {
        LOG(Warning) << "Attempted to load Lexicon after it has already been loaded";
        return;
    }
    const std::clock_t start = std::clock();
    mBuffer =
        std::make_shared<const engine::FileUtilities::Bytes>(engine::FileUtilities::getDataFromFile(LEXICON_FILE));
    mTrie = *mBuffer;
    mCommonBuffer =
        std::make_shared<const engine::FileUtilities::Bytes>(engine::FileUtilities::getDataFromFile(COMMON_WORDS_FILE));
    mCommonTrie = *mCommonBuffer;
    LOG(Trace) << "Time to load Lexicon: " << static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC << " seconds";
    completeInitializationForPhase(engine::initializationPhases::Main);
}

// Takes a copy because it lowers the case. Reaching the last letter is not enough: "ca" fails if
// it is merely the start of "cat".
bool Lexicon::holds(Trie trie, std::string word) {
    if (word.size() < SHORTEST_WORD) return false;
    engine::StringUtilities::convertToLower(word);
    int node = ROOT;
    for (const char letter : word) {
        node = findChild(trie, node, letter);
        if (node == NO_CHILD) return false;
    }
    return readNode(trie, node).isEndOfWord;
}

// Read isWord only when the answer is true: a missing child is 0, which is also the root's index.
bool Lexicon::canAddLetterToPrefix(int prefix, char letter, int& child, bool& isWord) const {
    child = findChildPointer(prefix, letter);
    isWord = isEndOfWord(child);
    return child != NO_CHILD;
}

int Lexicon::findChildPointer(int node, char letter) const { return findChild(mTrie, node, letter); }

int Lexicon::findChild(Trie trie, int node, char letter) {
    const int first = readNode(trie, node).firstChild;
    if (first == NO_CHILD) return NO_CHILD;
    // Siblings lie side by side, so the scan steps by one until the last-sibling flag, or the end
    // of the data if no flag comes.
    for (int index = first; hasNode(trie, index); ++index) {
        const Node child = readNode(trie, index);
        if (child.letter == letter) return index;
        if (child.isLastSibling) break;
    }
    return NO_CHILD;
}

bool Lexicon::isChildEndOfWord(int node, char letter) const {
    const int child = findChildPointer(node, letter);
    return child != NO_CHILD && isEndOfWord(child);
}

// While this answers false, the next sibling is at node + 1.
bool Lexicon::getNextChild(int node, char& letter) const {
    const Node child = getNode(node);
    letter = child.letter;
    return child.isLastSibling;
}

}  // namespace game
