#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// Writes a price from the config records on its owner's label.
class TokenCostLabelComponent : public engine::SceneComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    std::string mTokenCostConfig;
};

}  // namespace game
