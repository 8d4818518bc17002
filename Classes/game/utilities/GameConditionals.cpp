/*
 * Three conditions that ask a game manager afresh at each check and keep no result of their own.
 */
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
    // An empty list proves nothing while a fetch is running, as requests may still arrive, so both
    // tests are needed.
    return !inbox.isGetFBRequestsInProgress() && inbox.getAllInboxRequests().empty();
}

void LevelBeatenConditional::registerSerializedMembers() {
    BaseSerializedConditional::registerSerializedMembers();
    // The level to test comes from the serialized data under this name.
    registerMember<&LevelBeatenConditional::mLevelName>("LevelName");
}

bool LevelBeatenConditional::checkCondition() {
    return gameGlobals().getLevelProgressionManager().isLevelBeaten(mLevelName);
}

bool LoginStreakEligibleConditional::checkCondition() {
    return gameGlobals().getLoginStreakManager().isEligibleForAnyGift();
}

}  // namespace game
