/*
 * Builds a URL path and query in the constructor: segments replace the placeholders from left to
 * right, then the parameters that have a value are appended.
 */
#include "qpx/net/Path.h"

namespace QPX::Net {
namespace {

constexpr std::string_view kPlaceholder = "{}";

bool isSafe(char c) {
    constexpr std::string_view kSafeMarks = "-._~,:";
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           kSafeMarks.find(c) != std::string_view::npos;
}

std::string percentEncode(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    const bool namesAFolder = text == "." || text == "..";
    std::string encoded;
    for (const char c : text) {
        if (isSafe(c) && !namesAFolder) {
            encoded += c;
        } else {
            // A plain char may be signed, so a byte above 127 could give a negative index; é in
            // UTF-8 becomes %C3%A9.
            const auto byte = static_cast<unsigned char>(c);
            encoded += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
        }
    }
    return encoded;
}

}  // namespace

Path::Path(const char* pattern, std::initializer_list<std::string_view> segments,
           std::initializer_list<Parameter> query)
    : mText(pattern) {
    // Encoding removes braces, so an inserted text is never taken for the next placeholder.
    for (const std::string_view segment : segments) {
        // Needs a placeholder left for each segment: with none, find() returns npos and replace()
        // throws std::out_of_range.
        mText.replace(mText.find(kPlaceholder), kPlaceholder.size(), percentEncode(segment));
    }

    char separator = '?';
    for (const auto& [name, value] : query) {
        if (value.empty()) continue;
        // The first parameter kept gets ? and the later ones &, even if others were skipped before
        // it.
        mText += std::exchange(separator, '&');
        mText.append(name).append("=").append(percentEncode(value));
    }
}

}  // namespace QPX::Net
