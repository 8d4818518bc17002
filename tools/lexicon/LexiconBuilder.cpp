#include "tools/lexicon/LexiconBuilder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "tools/lexicon/TrieEncoder.h"
#include "tools/lexicon/WordList.h"

namespace tools {
namespace {

constexpr const char* USAGE =
    "usage: build_lexicon [--source FILE | --add FILE | --remove FILE | --remove-marked DIC]...\n"
    "                     (--trie FILE | --text FILE)";

void write(const std::string& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    if (!(out << bytes << std::flush)) throw std::runtime_error(file + ": cannot be written");
}

std::string asText(const WordList& list) {
    std::string text;
    for (const std::string& word : list.words()) text += word + '\n';
    return text;
}

void apply(const std::string& option, const std::string& file, WordList& list) {
    if (option == "--source") return list.addPlayable(file);
    if (option == "--add") return list.add(file);
    if (option == "--remove") return list.remove(file);
    if (option == "--remove-marked") return list.removeMarked(file);
    throw std::invalid_argument(USAGE);
}

void output(const std::string& option, const std::string& file, const WordList& list) {
    if (option == "--trie") return write(file, encodeTrie(list.words()));
    if (option == "--text") return write(file, asText(list));
    throw std::invalid_argument(USAGE);
}

}  // namespace

int buildLexicon(const std::vector<std::string>& arguments, std::ostream& errors) {
    try {
        if (arguments.empty() || arguments.size() % 2 != 0) throw std::invalid_argument(USAGE);
        const std::size_t last = arguments.size() - 2;
        WordList list;
        for (std::size_t i = 0; i < last; i += 2) apply(arguments[i], arguments[i + 1], list);
        output(arguments[last], arguments[last + 1], list);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        errors << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace tools
