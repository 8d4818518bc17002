/*
 * Gathers words from files into one sorted set, where duplicates merge. Lists from elsewhere are
 * filtered silently, while our own are checked strictly. Calls take effect in order, so a word
 * removed by one list comes back if a later one adds it.
 */
#include "tools/lexicon/WordList.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "tools/lexicon/MarkedWords.h"

namespace tools {
namespace {

constexpr std::size_t SHORTEST_WORD = 2;

bool isPlayable(const std::string& word) {
    // Works byte by byte, so capitals, spaces, apostrophes and the bytes of accented letters all
    // fail.
    return word.size() >= SHORTEST_WORD && std::ranges::all_of(word, [](char c) { return c >= 'a' && c <= 'z'; });
}

std::vector<std::string> readLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> readOwnList(const std::filesystem::path& file) {
    std::vector<std::string> words;
    int lineNumber = 0;
    for (const std::string& line : readLines(file)) {
        // Counted before any line is skipped, so that the number in the message matches the file:
        // a bad word after a comment and a blank line is reported at 3.
        ++lineNumber;
        if (line.empty() || line.starts_with('#')) continue;
        if (!isPlayable(line)) {
            throw std::runtime_error(file.string() + ":" + std::to_string(lineNumber) + ": \"" + line +
                                     "\" is not two or more letters from a to z");
        }
        words.push_back(line);
    }
    return words;
}

}  // namespace

void WordList::addPlayable(const std::filesystem::path& file) {
    for (const std::string& line : readLines(file)) {
        if (isPlayable(line)) mWords.insert(line);
    }
}

void WordList::add(const std::filesystem::path& file) {
    // The whole list is checked before the first insertion, so a list that throws leaves the words
    // as they were.
    for (const std::string& word : readOwnList(file)) mWords.insert(word);
}

void WordList::remove(const std::filesystem::path& file) {
    // A word that is not in the set is passed over without complaint.
    for (const std::string& word : readOwnList(file)) mWords.erase(word);
}

void WordList::addMarked(const std::filesystem::path& dictionary) {
    // These forms arrive in lower case, so a capitalised entry can count here, though addPlayable
    // would pass it over.
    for (const std::string& word : readMarkedWords(dictionary)) {
        if (isPlayable(word)) mWords.insert(word);
    }
}

}  // namespace tools
