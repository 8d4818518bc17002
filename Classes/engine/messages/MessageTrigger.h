#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class MessageReceiver;
class ReadStatus;

/// A message written as text, such as `ScaleTo(0.2, 1.0)`: parsed once, sent any number of times.
///
/// A parameter is typed by its look: quoted is a text, with a point a float, true or false a bool, else an int.
class MessageTrigger {
public:
    enum class ParameterType { String, Bool, Int, Float };

    static constexpr char FUNCTION_START_DELIMITER = '(';
    static constexpr char FUNCTION_END_DELIMITER = ')';
    static constexpr char PARAMETER_SEPARATION_DELIMITER = ',';
    static constexpr std::size_t MAX_NUMBER_OF_PARAMETERS = 4;

    /// A broken text is fatal.
    explicit MessageTrigger(std::string_view rawMessage);

    /// A broken text is reported through `status`.
    MessageTrigger(std::string_view rawMessage, ReadStatus& status);

    void trigger(MessageReceiver* receiver) const;

    const std::string& getName() const { return mName; }

private:
    using Parameter = std::variant<std::string, bool, int, float>;

    void parseRawMessage(std::string_view rawMessage, ReadStatus& status);
    void addParameter(std::string_view parameter, ReadStatus& status);
    static ParameterType getParameterType(std::string_view parameter);
    Parameter getParameter(std::string_view parameter, ParameterType type, ReadStatus& status) const;

    std::string mName;
    std::vector<Parameter> mParameters;
};

using MessageTriggers = std::vector<MessageTrigger>;

}  // namespace engine
