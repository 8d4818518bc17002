#pragma once

#include <string>

#include "engine/utilities/conditionals/BaseSerializedConditional.h"

namespace game {

/// Met when the inbox is known to be empty, which it is not while requests are being fetched.
class EmptyInboxConditional : public engine::BaseSerializedConditional {
protected:
    bool checkCondition() override;
};

/// Met once the player has won a level.
class LevelBeatenConditional : public engine::BaseSerializedConditional {
protected:
    void registerSerializedMembers() override;
    bool checkCondition() override;

private:
    std::string mLevelName;
};

/// Met while the daily bonus has a gift to give.
class LoginStreakEligibleConditional : public engine::BaseSerializedConditional {
protected:
    bool checkCondition() override;
};

}  // namespace game
