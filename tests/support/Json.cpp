/*
 * Reads and writes JSON text with JsonCpp; a text that does not parse is thrown back whole,
 * together with the parser's errors.
 */
#include "support/Json.h"

#include <memory>
#include <stdexcept>

namespace support {

Json::Value parseJson(std::string_view text) {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value value;
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors)) {
        throw std::runtime_error("Not JSON: " + std::string(text) + "\n" + errors);
    }
    return value;
}

std::string jsonText(const Json::Value& value) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    // Letters beyond ASCII are written as themselves, not as escapes.
    writer["emitUTF8"] = true;
    return Json::writeString(writer, value);
}

}  // namespace support
