#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace tools {

/// The words that a spelling dictionary (a `.dic` file, with its `.aff` beside it) marks with its NOSUGGEST flag, in
/// every form that their affixes make. A speller never offers such a word, for it is vulgar or a slur. Words come out
/// in lower case; a dictionary without the flag marks none. Throws std::runtime_error for a file that cannot be read.
std::set<std::string> readMarkedWords(const std::filesystem::path& dictionary);

/// The American and British spelling dictionaries, where their packages install them. The build never reads them:
/// content/words/marked.txt keeps their marks, so that a new package cannot change the game's words unseen.
inline const std::vector<std::filesystem::path> SPELLING_DICTIONARIES{"/usr/share/hunspell/en_US.dic",
                                                                      "/usr/share/hunspell/en_GB.dic"};

}  // namespace tools
