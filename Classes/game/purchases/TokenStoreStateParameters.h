#pragma once

#include <cstdint>

#include "engine/scenesCore/ISceneStateParameters.h"

namespace game {

/// Tells the token store how many tokens the player is short of.
class TokenStoreStateParameters : public engine::ISceneStateParameters {
public:
    explicit TokenStoreStateParameters(std::int64_t tokensNeeded = 0) : mTokensNeeded(tokensNeeded) {}

    std::int64_t getTokensNeeded() const { return mTokensNeeded; }

private:
    std::int64_t mTokensNeeded;
};

}  // namespace game
