#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tools {

/// The `build_lexicon` program: applies the lists in the order given, then writes the result.
/// Answers the exit status. A bad list is reported to `errors`, and nothing is written.
int buildLexicon(const std::vector<std::string>& arguments, std::ostream& errors);

}  // namespace tools
