#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/globals/BaseGlobal.h"

namespace game {

/// The dictionary: a trie of four-byte nodes, read in place from the bytes of its file.
/// A node stands for the prefix spelt on the way to it; its children are consecutive nodes.
/// A second trie of the same kind holds the words that most players know, for hints that should not puzzle.
class Lexicon : public engine::BaseGlobal {
public:
    static constexpr int ROOT = 0;      ///< The empty prefix.
    static constexpr int NO_CHILD = 0;  ///< Free for this use, since the root is nobody's child.

    struct Node {
        int firstChild = NO_CHILD;
        char letter = '\0';  ///< In lower case.
        bool isEndOfWord = false;
        bool isLastSibling = true;
    };

    ~Lexicon() override;

    void setupInitializationPhases(engine::InitializationManagerComponent* component) override;
    void initialize();

    /// Whether the word, in either case, can be played. One letter is never enough.
    bool isValid(std::string word) const { return holds(mTrie, std::move(word)); }
    /// Whether the word, in either case, is one of the everyday words. Each of them can be played as well.
    bool isCommon(std::string word) const { return holds(mCommonTrie, std::move(word)); }

    /// Whether some word starts with the prefix and then the lower-case letter; if so, gives that longer prefix.
    bool canAddLetterToPrefix(int prefix, char letter, int& child, bool& isWord) const;

    int getChildPointer(int node) const { return getNode(node).firstChild; }
    int findChildPointer(int node, char letter) const;
    bool isEndOfWord(int node) const { return getNode(node).isEndOfWord; }
    bool isChildEndOfWord(int node, char letter) const;
    /// Gives the node's letter, and answers whether the node is the last of its siblings.
    bool getNextChild(int node, char& letter) const;

    /// A whole node at once, for searches that scan lists of children themselves. Outside the file lies a
    /// last sibling without letter or children, so a damaged patch ends a search instead of crashing it.
    Node getNode(int index) const { return readNode(mTrie, index); }

private:
    using Trie = std::span<const std::uint8_t>;
    using Buffer = std::shared_ptr<const std::vector<std::uint8_t>>;

    static constexpr std::size_t NODE_BYTES = 4;
    static constexpr int FLAG_BITS = 2;
    static constexpr int END_OF_WORD = 1;
    static constexpr int LAST_SIBLING = 2;

    static bool hasNode(Trie trie, int index) { return static_cast<std::size_t>(index) < trie.size() / NODE_BYTES; }
    static Node readNode(Trie trie, int index) {
        if (!hasNode(trie, index)) return {};
        const std::uint8_t* bytes = trie.data() + index * NODE_BYTES;
        const int bits = bytes[0] << 16 | bytes[1] << 8 | bytes[2];
        return {bits >> FLAG_BITS, static_cast<char>(bytes[3]), (bits & END_OF_WORD) != 0, (bits & LAST_SIBLING) != 0};
    }
    static int findChild(Trie trie, int node, char letter);
    static bool holds(Trie trie, std::string word);

    Buffer mBuffer;
    Trie mTrie;  ///< The buffer's bytes, one step nearer for the word search.
    Buffer mCommonBuffer;
    Trie mCommonTrie;
};

}  // namespace game
