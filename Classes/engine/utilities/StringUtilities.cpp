#include "engine/utilities/StringUtilities.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "engine/utilities/Logger.h"

namespace engine {

namespace {

constexpr std::string_view ALPHABET = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view HEX_DIGITS = "0123456789abcdef";
constexpr std::string_view WHITESPACE = " \f\n\r\t\v";
constexpr std::string_view URL_SAFE_PUNCTUATION = "-._~";
constexpr auto NOT_FOUND = std::string_view::npos;

char toUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

char toLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

/// Reads the "%xx" that `text` starts with, if it does.
bool readEscape(std::string_view text, unsigned char& byte) {
    if (text.size() < 3 || text.front() != '%') {
        return false;
    }
    const char* end = text.data() + 3;
    return std::from_chars(text.data() + 1, end, byte, 16).ptr == end;
}

}  // namespace

void StringUtilities::convertToUpper(std::string& text) { std::ranges::transform(text, text.begin(), toUpper); }

std::string StringUtilities::capitalize(std::string text) {
    if (!text.empty()) text.front() = toUpper(text.front());
    return text;
}

void StringUtilities::convertToLower(std::string& text) { std::ranges::transform(text, text.begin(), toLower); }

int StringUtilities::compareIgnoreCase(std::string first, std::string second) {
    return compareIgnoreCase(std::move(first), std::move(second), 0, NOT_FOUND);
}

int StringUtilities::compareIgnoreCase(std::string first, std::string second, std::size_t position,
                                       std::size_t length) {
    convertToLower(first);
    convertToLower(second);
    return first.compare(std::min(position, first.size()), length, second);
}

bool StringUtilities::isLetter(char character) {
    const char upper = toUpper(character);
    return upper >= 'A' && upper <= 'Z';
}

char StringUtilities::getNextLetterInAlphabet(char curLetter) {
    ENGINE_ASSERT(isLetter(curLetter), "curLetter is not a letter!");
    const bool isLast = toLower(curLetter) == ALPHABET.back();
    return static_cast<char>(isLast ? curLetter - ('z' - 'a') : curLetter + 1);
}

std::string StringUtilities::urlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isLetter(c) || isDigit(c) || URL_SAFE_PUNCTUATION.find(c) != NOT_FOUND) {
            encoded += c;
        } else if (c == ' ') {
            encoded += '+';
        } else {
            const auto byte = static_cast<unsigned char>(c);
            encoded += {'%', HEX_DIGITS[byte / 16], HEX_DIGITS[byte % 16]};
        }
    }
    return encoded;
}

std::string StringUtilities::urlDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        const bool isEscape = readEscape(text, byte);
        decoded += isEscape ? static_cast<char>(byte) : text.front();
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return decoded;
}

std::string StringUtilities::buildUrl(const std::vector<std::string>& parts) {
    std::string url;
    for (const std::string& part : parts) {
        if (!url.empty() && !url.ends_with('/')) {
            url += '/';
        }
        url += part;
    }
    return url;
}

std::string StringUtilities::stripFilePathAndExtension(std::string_view path) {
    if (const std::size_t slash = path.rfind('/'); slash != NOT_FOUND) {
        path.remove_prefix(slash + 1);
    }
    return std::string(path.substr(0, path.rfind('.')));
}

std::string StringUtilities::getFileExtension(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    return dot == NOT_FOUND ? std::string() : std::string(path.substr(dot));
}

void StringUtilities::trimWhitespace(std::string& text) {
    text.erase(0, text.find_first_not_of(WHITESPACE));
    text.erase(text.find_last_not_of(WHITESPACE) + 1);
}

std::string StringUtilities::stringBeforeWhitespace(std::string_view text) {
    return std::string(text.substr(0, text.find(' ')));
}

std::string StringUtilities::replaceSymbol(std::string text, std::string_view symbol, std::string_view replacement) {
    if (const std::size_t position = text.find(symbol); position != NOT_FOUND) {
        text.replace(position, symbol.size(), replacement);
    }
    return text;
}

std::string StringUtilities::replaceAllSymbols(std::string text, std::string_view symbol,
                                               std::string_view replacement) {
    std::size_t position = symbol.empty() ? NOT_FOUND : text.find(symbol);
    while (position != NOT_FOUND) {
        text.replace(position, symbol.size(), replacement);
        position = text.find(symbol, position + replacement.size());
    }
    return text;
}

std::string StringUtilities::concatenateString(std::string_view text, std::size_t maximum) {
    constexpr std::size_t RESERVED_BYTES = 4;
    if (text.size() <= maximum) {
        return std::string(text);
    }
    const std::size_t kept = findCharacterBoundary(text, maximum - std::min(maximum, RESERVED_BYTES));
    return std::string(text.substr(0, kept)) + "...";
}

std::size_t StringUtilities::findCharacterBoundary(std::string_view text, std::size_t position) {
    while (position > 0 && position < text.size() && isContinuationByte(text[position])) {
        --position;
    }
    return position;
}

std::string StringUtilities::join(const std::vector<std::string>& texts, std::string_view separator) {
    std::string joined;
    for (const std::string& text : texts) {
        if (&text != &texts.front()) {
            joined += separator;
        }
        joined += text;
    }
    return joined;
}

std::vector<std::string> StringUtilities::split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    std::size_t start = text.find_first_not_of(separators);
    while (start != NOT_FOUND) {
        const std::size_t end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::string StringUtilities::generateRandomString(std::size_t length) {
    std::string text(length, ' ');
    std::ranges::generate(text, [] { return ALPHABET[static_cast<std::size_t>(lrand48()) % ALPHABET.size()]; });
    return text;
}

std::string StringUtilities::getNumberWithCommas(std::int64_t number) {
    constexpr std::size_t GROUP_DIGITS = 3;
    std::string text = std::to_string(number);
    const std::size_t firstDigit = number < 0 ? 1 : 0;
    for (std::size_t end = text.size(); end > firstDigit + GROUP_DIGITS;) {
        end -= GROUP_DIGITS;
        text.insert(end, 1, ',');
    }
    return text;
}

}  // namespace engine
