#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace tools {

/// Distinct words of two or more letters from a to z, gathered from files with one word to a line.
/// Every operation throws std::runtime_error for a file that cannot be read.
class WordList {
public:
    /// Takes the playable words of somebody else's list, and passes over "don't", "café" and the like.
    void addPlayable(const std::filesystem::path& file);

    /// Applies a list of our own, which may hold blank lines and # comments. Any other line that is not a
    /// playable word is a typing error, and throws with the file and line.
    void add(const std::filesystem::path& file);
    void remove(const std::filesystem::path& file);

    /// Takes the playable words that a spelling dictionary marks as never to be offered, in all their forms (see
    /// MarkedWords.h).
    void addMarked(const std::filesystem::path& dictionary);

    const std::set<std::string>& words() const { return mWords; }

private:
    std::set<std::string> mWords;
};

}  // namespace tools
