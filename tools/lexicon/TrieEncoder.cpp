/*
 * Packs a sorted set of words into a trie of four-byte nodes, in which siblings lie side by side
 * and a parent holds the index of its first child. Lists are stored from the deepest letters
 * upwards, so that a parent's child index is known when the parent is encoded. Identical lists are
 * stored once, which lets different words share their endings.
 */
#include "tools/lexicon/TrieEncoder.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>

namespace tools {
namespace {

constexpr std::size_t NODE_BYTES = 4;
// A child index has the 22 bits left over from three bytes after the two flags.
constexpr std::size_t MAX_NODES = 1 << 22;

using Word = std::set<std::string>::const_iterator;

// Index and flags go high byte first, then the letter: child 5 as last sibling, not ending a word,
// gives 5 * 4 + 2 = 22, so the bytes 0, 0, 22 and the letter.
std::string encodeNode(std::uint32_t child, bool isLastSibling, bool isEndOfWord, char letter) {
    const std::uint32_t bits = child << 2 | isLastSibling << 1 | isEndOfWord;
    return {static_cast<char>(bits >> 16), static_cast<char>(bits >> 8), static_cast<char>(bits), letter};
}

class Encoder {
public:
    std::string encode(const std::set<std::string>& words) {
        // Node 0 is held for the root, filled in last, so a child index of 0 is free to mean no
        // children.
        mBytes.resize(NODE_BYTES);
        const std::uint32_t firstLetters = storeChildren(words.begin(), words.end(), 0);
        return mBytes.replace(0, NODE_BYTES, encodeNode(firstLetters, false, false, '\0'));
    }

private:
    /// The words share their first `depth` letters and all go on beyond them.
    std::uint32_t storeChildren(Word first, Word end, std::size_t depth) {
        std::string list;
        while (first != end) {
            const char letter = (*first)[depth];
            const Word next = std::find_if(first, end, [&](const std::string& word) { return word[depth] != letter; });
            // A word sorts before every longer word that starts with it.
            const bool isEndOfWord = first->size() == depth + 1;
            // A word that ends here is stepped over, as it has no letter at the next depth: of
            // "car" and "cart", only "cart" goes on below the "r".
            const std::uint32_t child = storeChildren(isEndOfWord ? std::next(first) : first, next, depth + 1);
            list += encodeNode(child, next == end, isEndOfWord, letter);
            first = next;
        }
        return list.empty() ? 0 : storeOnce(list);
    }

    std::uint32_t storeOnce(const std::string& list) {
        // The index is taken before the list is appended, so it points at the list's first node.
        // Equal bytes mean equal subtrees, because the child indexes within them are already
        // shared.
        const auto [stored, isNew] = mLists.try_emplace(list, mBytes.size() / NODE_BYTES);
        if (isNew) mBytes += list;
        if (mBytes.size() > MAX_NODES * NODE_BYTES) throw std::length_error("too many words for one dictionary");
        return stored->second;
    }

    std::string mBytes;
    std::unordered_map<std::string, std::uint32_t> mLists;
};

}  // namespace

std::string encodeTrie(const std::set<std::string>& words) { return Encoder().encode(words); }

}  // namespace tools
