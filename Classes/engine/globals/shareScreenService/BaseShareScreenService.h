#pragma once

#include <map>
#include <string>

#include "engine/globals/BaseGlobal.h"

namespace engine {

/// Prepares what the player shares. The platform's subclass shows it.
class BaseShareScreenService : public BaseGlobal {
public:
    using Symbols = std::map<std::string, std::string>;

    /// Shares the `ShareScreenData` of that config key, with each symbol replaced wherever it stands.
    void openShareScreen(const std::string& recordName, const Symbols& symbols);

protected:
    virtual void openShareScreenInternal(const std::string& text, const std::string& imagePath) = 0;

private:
    Symbols mReplacementSymbols;
};

}  // namespace engine
