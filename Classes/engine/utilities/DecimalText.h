#pragma once

#include <iomanip>
#include <locale>
#include <sstream>
#include <string>

namespace engine {

/// A number to six significant digits, whatever the locale.
inline std::string toDecimalText(double number) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << number;
    return text.str();
}

/// A number with exactly that many digits after the point, whatever the locale.
inline std::string toDecimalText(double number, int decimals) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(decimals) << number;
    return text.str();
}

}  // namespace engine
