/*
 * Reads an affix file into classes of rules keyed by flag, then goes through the dictionary for
 * entries that carry the mark flag and spells out their forms. The affix file comes first, because
 * an entry is only a stem and a run of flag letters that mean nothing without it. For each flag, a
 * rule is tested with conditionMatches and carried out with apply, and the results meet in a set,
 * so a form reached in two ways counts once.
 */
#include "tools/lexicon/MarkedWords.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace tools {
namespace {

/// One rule of an affix class: take `strip` off the stem's end (or start) and put `add` in its place, for a stem
/// whose end (or start) matches `condition`.
struct AffixRule {
    std::string strip;
    std::string add;
    std::vector<std::string> condition;  // One set of letters a place, "^" first when they are the letters refused.
};

// The rules are tried independently: each one that matches the stem makes a form of its own.
struct AffixClass {
    bool isPrefix = false;
    bool combines = false;  // With a class of the other kind, on the same stem.
    std::vector<AffixRule> rules;
};

struct Affixes {
    // Zero until the affix file names a flag, and then no entry counts as marked.
    char markFlag = 0;
    std::map<char, AffixClass> classes;
};

std::ifstream open(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    return in;
}

// A lone "0" stands for no letters. Anything from a slash on is cut off, so "ness/S" gives "ness".
std::string emptyIfZero(const std::string& text) { return text == "0" ? "" : text.substr(0, text.find('/')); }

/// "[^aeiou]y" as {"^aeiou", "y"}; "." matches anything and is kept as an empty set.
std::vector<std::string> parseCondition(const std::string& condition) {
    std::vector<std::string> places;
    // No places at all, so that a stem of any length matches.
    if (condition == ".") return places;
    for (std::size_t i = 0; i < condition.size(); ++i) {
        if (condition[i] != '[') {
            places.emplace_back(condition[i] == '.' ? "" : std::string(1, condition[i]));
            continue;
        }
        const std::size_t end = condition.find(']', i);
        places.push_back(condition.substr(i + 1, end - i - 1));
        i = end;
    }
    return places;
}

bool placeMatches(const std::string& place, char letter) {
    if (place.empty()) return true;
    // The search starts at 1 to step over the "^" itself.
    if (place.front() == '^') return place.find(letter, 1) == std::string::npos;
    return place.find(letter) != std::string::npos;
}

bool conditionMatches(const AffixRule& rule, bool isPrefix, const std::string& stem) {
    const std::size_t count = rule.condition.size();
    // Both sizes are unsigned, so a stem shorter than the condition would wrap round in the
    // subtraction below.
    if (stem.size() < count || stem.size() < rule.strip.size()) return false;
    // The places line up with the stem's end for a suffix: "[^aeiou]y" on "carry" tests from index
    // 3, where "r" and "y" pass, while "play" fails on its "a".
    const std::size_t first = isPrefix ? 0 : stem.size() - count;
    for (std::size_t i = 0; i < count; ++i) {
        if (!placeMatches(rule.condition[i], stem[first + i])) return false;
    }
    return isPrefix ? stem.starts_with(rule.strip) : stem.ends_with(rule.strip);
}

// Needs a stem that conditionMatches has accepted, since it cuts by length without looking at the
// letters. Stripping "y" and adding "ied" turns "carry" into "carried".
std::string apply(const AffixRule& rule, bool isPrefix, const std::string& stem) {
    if (isPrefix) return rule.add + stem.substr(rule.strip.size());
    return stem.substr(0, stem.size() - rule.strip.size()) + rule.add;
}

Affixes readAffixes(const std::filesystem::path& file) {
    Affixes affixes;
    std::ifstream in = open(file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string kind, flag, first, second, condition;
        fields >> kind >> flag;
        if (kind.ends_with("NOSUGGEST") && !flag.empty()) affixes.markFlag = flag.front();
        // Classes are keyed by a single character, so a line with a longer flag is passed over.
        if ((kind != "SFX" && kind != "PFX") || flag.size() != 1) continue;
        fields >> first >> second;
        AffixClass& affixClass = affixes.classes[flag.front()];
        affixClass.isPrefix = kind == "PFX";
        // A heading such as "SFX D Y 4" ends after four fields, whereas a rule such as "SFX D y
        // ied [^aeiou]y" has a fifth. That missing field is how the two are told apart.
        if (!(fields >> condition)) {
            affixClass.combines = first == "Y";  // The class's heading: its cross-product and its count of rules.
            continue;
        }
        affixClass.rules.push_back({emptyIfZero(first), emptyIfZero(second), parseCondition(condition)});
    }
    return affixes;
}

/// The stem with every form that its flags make: each suffix, each prefix, and each prefix on a suffixed form where
/// both classes combine.
std::set<std::string> formsOf(const std::string& stem, const std::string& flags, const Affixes& affixes) {
    std::set<std::string> forms{stem};
    std::vector<std::pair<std::string, bool>> suffixed;
    // Suffixes go first whatever the order of the flags, because the prefix pass needs the
    // finished list of suffixed forms. With "un" and "ing" on "do", it makes "undo" from the stem
    // and "undoing" from "doing".
    for (const bool isPrefix : {false, true}) {
        for (const char flag : flags) {
            const auto found = affixes.classes.find(flag);
            // A flag without a class, as the mark itself may be, adds no form.
            if (found == affixes.classes.end() || found->second.isPrefix != isPrefix) continue;
            const AffixClass& affixClass = found->second;
            for (const AffixRule& rule : affixClass.rules) {
                if (!isPrefix) {
                    if (!conditionMatches(rule, false, stem)) continue;
                    const std::string form = apply(rule, false, stem);
                    forms.insert(form);
                    suffixed.emplace_back(form, affixClass.combines);
                    continue;
                }
                if (conditionMatches(rule, true, stem)) forms.insert(apply(rule, true, stem));
                if (!affixClass.combines) continue;
                for (const auto& [form, combines] : suffixed) {
                    // The condition is tested again on the suffixed form, whose first letters a
                    // suffix rule may have changed in a short stem.
                    if (combines && conditionMatches(rule, true, form)) forms.insert(apply(rule, true, form));
                }
            }
        }
    }
    return forms;
}

std::string lowerCase(std::string text) {
    // Taken as unsigned char because std::tolower is undefined for negative values other than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::set<std::string> readMarkedWords(const std::filesystem::path& dictionary) {
    // A copy, since replace_extension changes the path in place and the dictionary's own path is
    // still to be opened.
    std::filesystem::path affixFile = dictionary;
    const Affixes affixes = readAffixes(affixFile.replace_extension(".aff"));
    std::set<std::string> marked;
    std::ifstream in = open(dictionary);
    for (std::string line; std::getline(in, line);) {
        // Whatever follows the first space or tab is not part of the word or its flags.
        const std::string entry = line.substr(0, line.find_first_of(" \t"));
        const std::size_t slash = entry.find('/');
        // An entry without a slash has no flags and so no mark; a first line that holds just the
        // count of entries drops out here too.
        if (affixes.markFlag == 0 || slash == std::string::npos) continue;
        const std::string flags = entry.substr(slash + 1);
        if (flags.find(affixes.markFlag) == std::string::npos) continue;
        for (const std::string& form : formsOf(entry.substr(0, slash), flags, affixes)) marked.insert(lowerCase(form));
    }
    return marked;
}

}  // namespace tools
