/*
 * Builds word lists from command-line arguments and writes them as a trie or as plain text. Both
 * entry points run their work inside run(), which turns an exception from any step into a message
 * and a failing exit code. Words are gathered in one WordList first and the output is written
 * last, so a failed input leaves the output file as it was.
 */
#include "tools/lexicon/LexiconBuilder.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "tools/lexicon/MarkedWords.h"
#include "tools/lexicon/TrieEncoder.h"
#include "tools/lexicon/WordList.h"

namespace tools {
namespace {

constexpr const char* USAGE =
    "usage: build_lexicon [--source FILE | --add FILE | --remove FILE]...\n"
    "                     (--trie FILE | --text FILE)";

// Ends with a line break, so that the first word starts on a line of its own.
constexpr const char* MARKED_HEADING =
    "# Made by keep_marked_words: every playable word that the American and British spelling dictionaries mark as\n"
    "# never to be suggested, in all the forms that their affixes give. The content build removes them. Never edit\n"
    "# this by hand; docs/art.md says how to refresh it.\n";

void write(const std::string& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    // The flush belongs to the test: without it, a write that fails while the buffer is emptied
    // would show up only in the destructor, which reports nothing. A file that did not open fails
    // here too.
    if (!(out << bytes << std::flush)) throw std::runtime_error(file + ": cannot be written");
}

std::string asText(const WordList& list) {
    std::string text;
    for (const std::string& word : list.words()) text += word + '\n';
    return text;
}

// An output option in any pair but the last ends up here and is refused with the usage text.
void apply(const std::string& option, const std::string& file, WordList& list) {
    if (option == "--source") return list.addPlayable(file);
    if (option == "--add") return list.add(file);
    if (option == "--remove") return list.remove(file);
    throw std::invalid_argument(USAGE);
}

void output(const std::string& option, const std::string& file, const WordList& list) {
    if (option == "--trie") return write(file, encodeTrie(list.words()));
    if (option == "--text") return write(file, asText(list));
    throw std::invalid_argument(USAGE);
}

/// Runs one program, which reports a bad list to `errors` and then answers failure.
int run(std::ostream& errors, const std::function<void()>& program) {
    try {
        program();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        errors << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace

int buildLexicon(const std::vector<std::string>& arguments, std::ostream& errors) {
    return run(errors, [&] {
        // This check also keeps the subtraction below from wrapping round on an empty list.
        if (arguments.empty() || arguments.size() % 2 != 0) throw std::invalid_argument(USAGE);
        const std::size_t last = arguments.size() - 2;
        WordList list;
        // Options take effect from left to right, on the same list. With six arguments `last` is
        // 4, so the pairs at 0 and 2 are inputs and the one at 4 names the output.
        for (std::size_t i = 0; i < last; i += 2) apply(arguments[i], arguments[i + 1], list);
        output(arguments[last], arguments[last + 1], list);
    });
}

int keepMarkedWords(const std::vector<std::string>& arguments, std::ostream& errors) {
    return run(errors, [&] {
        if (arguments.size() != 1) throw std::invalid_argument("usage: keep_marked_words FILE");
        WordList list;
        for (const std::filesystem::path& dictionary : SPELLING_DICTIONARIES) list.addMarked(dictionary);
        write(arguments.front(), MARKED_HEADING + asText(list));
    });
}

}  // namespace tools
