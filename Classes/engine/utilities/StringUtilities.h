#pragma once

#include <cstdint>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Helpers for texts. Texts are bytes, letters are ASCII letters, and the locale plays no part.
class StringUtilities {
public:
    StringUtilities() = delete;

    static void convertToUpper(std::string& text);
    static void convertToLower(std::string& text);
    /// With its first letter in upper case.
    static std::string capitalize(std::string text);
    /// Below, at or above zero, like `std::string::compare`.
    static int compareIgnoreCase(std::string first, std::string second);
    /// Compares a part of `first` with the whole of `second`.
    static int compareIgnoreCase(std::string first, std::string second, std::size_t position, std::size_t length);

    static bool isLetter(char character);
    /// Keeps the case, and wraps round after z.
    static char getNextLetterInAlphabet(char curLetter);

    /// Form encoding: a blank becomes "+".
    static std::string urlEncode(std::string_view text);
    /// Decodes "%xx" only; "+" and malformed escapes stay as they are.
    static std::string urlDecode(std::string_view text);
    /// Joins with "/", unless the text so far already ends with one.
    static std::string buildUrl(const std::vector<std::string>& parts);

    /// "res/art/tile.png" gives "tile".
    static std::string stripFilePathAndExtension(std::string_view path);
    /// With its dot; empty when there is none.
    static std::string getFileExtension(std::string_view path);

    static void trimWhitespace(std::string& text);
    static std::string stringBeforeWhitespace(std::string_view text);
    /// Replaces the first occurrence only.
    static std::string replaceSymbol(std::string text, std::string_view symbol, std::string_view replacement);
    /// Replaces every occurrence, without looking into what it has inserted.
    static std::string replaceAllSymbols(std::string text, std::string_view symbol, std::string_view replacement);
    /// Shortens a text of more than `maximum` bytes (at least 4), ending it with "...".
    static std::string concatenateString(std::string_view text, std::size_t maximum);
    /// Moves a byte position back to the start of the UTF-8 character that it lies in.
    static std::size_t findCharacterBoundary(std::string_view text, std::size_t position);

    static std::string join(const std::vector<std::string>& texts, std::string_view separator);
    /// Cuts at each of the `separators`, and drops empty pieces.
    static std::vector<std::string> split(std::string_view text, std::string_view separators);

    /// Lower-case letters.
    static std::string generateRandomString(std::size_t length);
    /// 1234567 gives "1,234,567".
    static std::string getNumberWithCommas(std::int64_t number);

    /// Reads a number, or "true" or "false". Leaves `result` alone when it returns false.
    template <class T>
    static bool parse(const std::string& text, T& result) {
        std::istringstream stream(text);
        stream.imbue(std::locale::classic());
        T value{};
        if (!(stream >> std::boolalpha >> value)) {
            return false;
        }
        result = value;
        return true;
    }
};

}  // namespace engine
