#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tools {

/// The `build_lexicon` program: applies the lists in the order given, then writes the result.
/// Answers the exit status. A bad list is reported to `errors`, and nothing is written.
int buildLexicon(const std::vector<std::string>& arguments, std::ostream& errors);

/// The `keep_marked_words FILE` program: writes the playable words that the spelling dictionaries mark, in all their
/// forms, to the list that the content build removes. Answers the exit status, as above.
int keepMarkedWords(const std::vector<std::string>& arguments, std::ostream& errors);

}  // namespace tools
