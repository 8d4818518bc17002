#pragma once

#include <string>

#include "engine/globals/requestManager/RequestManager.h"

namespace game {

/// Tells analytics how a request ended whose recipients the player chose from a list. `kind` names the request.
void trackSelectorRequest(const engine::RequestManager::requestArgs& args, int code, const std::string& category,
                          const std::string& subcategory, const std::string& kind);

}  // namespace game
