#pragma once

#include <set>
#include <string>

namespace tools {

/// The bytes of a dictionary file, as game::Lexicon reads them, holding the given non-empty words.
/// Words that end alike share their nodes. Throws std::length_error when the format has too few of them.
std::string encodeTrie(const std::set<std::string>& words);

}  // namespace tools
