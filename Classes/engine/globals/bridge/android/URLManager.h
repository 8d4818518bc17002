#pragma once

#include <string>

#include "engine/globals/BaseGlobal.h"

namespace engine {

/// Opens links outside the game.
class URLManager : public BaseGlobal {
public:
    /// False when the platform could not open it.
    bool openURL(const std::string& url);
};

}  // namespace engine
