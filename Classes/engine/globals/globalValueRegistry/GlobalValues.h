#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// The values that one owner offers to every text. They leave the global registry when this is destroyed.
class GlobalValues {
public:
    GlobalValues() = default;
    GlobalValues(const GlobalValues&) = delete;
    GlobalValues& operator=(const GlobalValues&) = delete;
    ~GlobalValues();

    void addText(const std::string& key, std::function<std::string()> provider);
    void addNumber(const std::string& key, std::function<int()> provider);

private:
    std::vector<std::string> mKeys;
};

}  // namespace engine
