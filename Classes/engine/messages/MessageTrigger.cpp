/*
 * Turns text shaped like a function call into a name and typed parameters, and sends them to a
 * receiver. The constructors do all the parsing: the text is cut at its delimiters, and each piece
 * is trimmed, typed by its look and converted. trigger() then lends the stored values to
 * dispatchMessage(), where handlers need exact types, so the way a number is written decides which
 * handlers it reaches.
 */
#include "engine/messages/MessageTrigger.h"

#include "engine/messages/MessageReceiver.h"
#include "engine/serialization/ReadStatus.h"
#include "engine/utilities/StringUtilities.h"

namespace engine {
namespace {

template <typename T>
T parseParameter(const std::string& parameter, const std::string& messageName, ReadStatus& status) {
    T result{};
    READ_REQUIRE(status, StringUtilities::parse<T>(parameter, result),
                 "Cannot Parse Parameter into String: " + parameter + " in message " + messageName);
    return result;
}

}  // namespace

MessageTrigger::MessageTrigger(std::string_view rawMessage) {
    ReadStatus status;
    parseRawMessage(rawMessage, status);
}

MessageTrigger::MessageTrigger(std::string_view rawMessage, ReadStatus& status) { parseRawMessage(rawMessage, status); }

void MessageTrigger::trigger(MessageReceiver* receiver) const {
    // A handler may destroy the list that holds this trigger.
    const MessageTrigger sent = *this;
    // These hold only addresses, so they must point into `sent`, which outlives the dispatch.
    std::array<MessageArgument, MAX_NUMBER_OF_PARAMETERS> arguments;
    for (std::size_t i = 0; i < sent.mParameters.size(); ++i) {
        arguments[i] = std::visit([](const auto& value) { return MessageArgument(value); }, sent.mParameters[i]);
    }
    // Unused slots are cut off because a handler also compares the argument count: two parameters
    // must arrive as two, not four.
    receiver->dispatchMessage(sent.mName, std::span(arguments).first(sent.mParameters.size()));
}

void MessageTrigger::parseRawMessage(std::string_view rawMessage, ReadStatus& status) {
    const std::size_t paramStartIndex = rawMessage.find(FUNCTION_START_DELIMITER);
    READ_REQUIRE(status, paramStartIndex != std::string::npos, "Invalid MessageTrigger: missing '('");
    READ_REQUIRE(status, rawMessage.back() == FUNCTION_END_DELIMITER, "Invalid MessageTrigger: must end with ')'");
    // Set before any parameter is parsed, since the error text of parseParameter() quotes it.
    mName = rawMessage.substr(0, paramStartIndex);

    // For `ScaleTo(0.2, 1.0)` the '(' is at 7 and the size is 17, so 8 characters from position 8
    // remain: `0.2, 1.0`. Empty brackets leave nothing, and so no parameters.
    std::string_view rest = rawMessage.substr(paramStartIndex + 1, rawMessage.size() - paramStartIndex - 2);
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find(PARAMETER_SEPARATION_DELIMITER), rest.size());
        std::string parameter(rest.substr(0, end));
        StringUtilities::trimWhitespace(parameter);
        addParameter(parameter, status);
        // The last piece has no comma behind it, so the step is capped at what is left.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    // trigger() fills a fixed array of this size, so the list must not be longer.
    READ_REQUIRE(
        status, mParameters.size() <= MAX_NUMBER_OF_PARAMETERS,
        "Cannot have more than " + std::to_string(MAX_NUMBER_OF_PARAMETERS) + " parameters in a MessageTrigger");
}

void MessageTrigger::addParameter(std::string_view parameter, ReadStatus& status) {
    mParameters.push_back(getParameter(parameter, getParameterType(parameter), status));
}

MessageTrigger::ParameterType MessageTrigger::getParameterType(std::string_view parameter) {
    // The quote is tested first, so that `"a.b"` stays a text despite its point.
    if (parameter.starts_with('"')) return ParameterType::String;
    if (parameter.find('.') != std::string_view::npos) return ParameterType::Float;
    if (parameter.starts_with('t') || parameter.starts_with('f')) return ParameterType::Bool;
    // A whole number lands here: `1` is an int and does not reach a handler that takes a float,
    // while `1.0` does.
    return ParameterType::Int;
}

MessageTrigger::Parameter MessageTrigger::getParameter(std::string_view parameter, ParameterType type,
                                                       ReadStatus& status) const {
    switch (type) {
        case ParameterType::String:
            return std::string(parameter.substr(1, parameter.size() - 2));
        case ParameterType::Bool:
            return parseParameter<bool>(std::string(parameter), mName, status);
        case ParameterType::Int:
            return parseParameter<int>(std::string(parameter), mName, status);
        case ParameterType::Float:
            return parseParameter<float>(std::string(parameter), mName, status);
    }
    logging::failAssertion("false", __FILE__, __LINE__, "Invalid ParameterType");
}

}  // namespace engine
