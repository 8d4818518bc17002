#pragma once

#include <string>
#include <string_view>

/// Conversions of UTF-8 text. Anything malformed becomes U+FFFD, so text from outside is safe to pass.
namespace stage::utf8 {

/// Takes the first code point off `text`, which must not be empty.
char32_t takeFirst(std::string_view& text);

void append(std::string& text, char32_t codePoint);

/// Removes the last code point, however many bytes it has.
void removeLast(std::string& text);

std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view text);

}  // namespace stage::utf8
