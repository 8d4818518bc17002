#include "game/utilities/GameConditionals.h"

#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/globals/LoginStreakManager.h"
#include "game/globals/RequestInboxManager.h"

namespace game {

REGISTER_SERIALIZED_TYPE(EmptyInboxConditional);
REGISTER_SERIALIZED_TYPE(LevelBeatenConditional);
REGISTER_SERIALIZED_TYPE(LoginStreakEligibleConditional);

bool EmptyInboxConditional::checkCondition() {
    const RequestInboxManager& inbox = gameGlobals().getRequestInboxManager();
    return !inbox.isGetFBRequestsInProgress() && inbox.getAllInboxRequests().empty();
}

void LevelBeatenConditional::registerSerializedMembers() {
    BaseSerializedConditional::registerSerializedMembers();
    registerMember<&LevelBeatenConditional::mLevelName>("LevelName");
}

bool LevelBeatenConditional::checkCondition() {
    return gameGlobals().getLevelProgressionManager().isLevelBeaten(mLevelName);
}

void LoginStreakEligibleConditional::registerSerializedMembers() {
    BaseSerializedConditional::registerSerializedMembers();
    registerMember<&LoginStreakEligibleConditional::mIncludeTweet>("IncludeTweet");
}

bool LoginStreakEligibleConditional::checkCondition() {
    LoginStreakManager& streak = gameGlobals().getLoginStreakManager();
    return streak.isEligibleForAnyGift() && (mIncludeTweet || streak.isEligibleForDailyBonus());
}

}  // namespace game
