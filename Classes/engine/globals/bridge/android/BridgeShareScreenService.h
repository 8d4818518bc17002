#pragma once

#include "engine/globals/shareScreenService/BaseShareScreenService.h"

namespace engine {

/// Shares through the platform's share sheet.
class BridgeShareScreenService : public BaseShareScreenService {
protected:
    void openShareScreenInternal(const std::string& text, const std::string& imagePath) override;
};

}  // namespace engine
