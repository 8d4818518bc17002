/*
 * Decodes and encodes one code point at a time, and builds the UTF-16 conversions on those two
 * steps. Decoding shortens the caller's view by at least one byte per call, so a loop over it ends
 * even on malformed text. Both directions share one validity test, which turns surrogates and
 * values past the last code point into U+FFFD.
 */
#include "stage/core/Utf8.h"

#include <array>
#include <bit>

namespace stage::utf8 {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t LAST_CODE_POINT = 0x10FFFF;
constexpr char32_t FIRST_HIGH_SURROGATE = 0xD800;
constexpr char32_t FIRST_LOW_SURROGATE = 0xDC00;
constexpr char32_t FIRST_SUPPLEMENTARY = 0x10000;
constexpr int SURROGATE_BITS = 10;
constexpr char32_t SURROGATE_MASK = (1U << SURROGATE_BITS) - 1;
constexpr int CONTINUATION_BITS = 6;
constexpr unsigned CONTINUATION_MARK = 0x80;
constexpr unsigned CONTINUATION_MASK = 0x3F;
constexpr int LONGEST_SEQUENCE = 4;

/// By length of the sequence: the smallest code point that needs so many bytes.
constexpr std::array<char32_t, LONGEST_SEQUENCE + 1> SMALLEST{0, 0, 0x80, 0x800, FIRST_SUPPLEMENTARY};

bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & ~CONTINUATION_MASK) == CONTINUATION_MARK; }
bool isHighSurrogate(char32_t unit) { return (unit & ~SURROGATE_MASK) == FIRST_HIGH_SURROGATE; }
bool isLowSurrogate(char32_t unit) { return (unit & ~SURROGATE_MASK) == FIRST_LOW_SURROGATE; }
bool isValid(char32_t code) { return code <= LAST_CODE_POINT && !isHighSurrogate(code) && !isLowSurrogate(code); }

}  // namespace

char32_t takeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xE2 is 11100010, a sequence of three bytes. A single
    // one marks a continuation byte, which cannot start a sequence.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > LONGEST_SEQUENCE) return REPLACEMENT;

    char32_t codePoint = lead & (0xFFU >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in `text`, so an ASCII letter after a truncated sequence is
        // still read as itself.
        if (text.empty() || !isContinuation(text.front())) return REPLACEMENT;
        codePoint = codePoint << CONTINUATION_BITS | (static_cast<unsigned char>(text.front()) & CONTINUATION_MASK);
        text.remove_prefix(1);
    }
    // Refuses overlong forms too: C0 80 decodes to 0, which is below the 0x80 that two bytes
    // require.
    return codePoint >= SMALLEST[length] && isValid(codePoint) ? codePoint : REPLACEMENT;
}

void append(std::string& text, char32_t codePoint) {
    if (!isValid(codePoint)) codePoint = REPLACEMENT;
    int length = LONGEST_SEQUENCE;
    while (codePoint < SMALLEST[length]) --length;

    int shift = (length - 1) * CONTINUATION_BITS;
    // The cast to char keeps the low byte: for length 3, 0x1FE0 becomes 0xE0. U+20AC thus gives E2
    // 82 AC.
    const unsigned leadMark = length == 1 ? 0 : 0xFF00U >> length;
    text += static_cast<char>(leadMark | codePoint >> shift);
    while (shift > 0) {
        shift -= CONTINUATION_BITS;
        text += static_cast<char>(CONTINUATION_MARK | (codePoint >> shift & CONTINUATION_MASK));
    }
}

void removeLast(std::string& text) {
    while (!text.empty()) {
        const char removed = text.back();
        text.pop_back();
        // Continuation bytes go until the byte that led them has gone as well.
        if (!isContinuation(removed)) return;
    }
}

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    // Enough for any input, as a pair of units comes only from four bytes.
    units.reserve(text.size());
    while (!text.empty()) {
        const char32_t codePoint = takeFirst(text);
        if (codePoint < FIRST_SUPPLEMENTARY) {
            units += static_cast<char16_t>(codePoint);
        } else {
            // For U+1F600 the offset is 0xF600, which splits into 0x3D and 0x200 and gives D83D
            // DE00.
            const char32_t offset = codePoint - FIRST_SUPPLEMENTARY;
            units += static_cast<char16_t>(FIRST_HIGH_SURROGATE + (offset >> SURROGATE_BITS));
            units += static_cast<char16_t>(FIRST_LOW_SURROGATE + (offset & SURROGATE_MASK));
        }
    }
    return units;
}

std::string fromUtf16(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t codePoint = text[i];
        // A surrogate without its partner stays as it is here, and `append` replaces it.
        if (isHighSurrogate(codePoint) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            const char32_t low = text[++i] & SURROGATE_MASK;
            codePoint = FIRST_SUPPLEMENTARY + ((codePoint & SURROGATE_MASK) << SURROGATE_BITS | low);
        }
        append(bytes, codePoint);
    }
    return bytes;
}

}  // namespace stage::utf8
