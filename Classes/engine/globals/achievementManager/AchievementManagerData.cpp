/*
 * Ties the "AllAchievements" key of the serialized data to the list that AchievementManager walks.
 */
#include "engine/globals/achievementManager/AchievementManagerData.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(AchievementManagerData);

void AchievementManagerData::registerSerializedMembers() {
    registerMember<&AchievementManagerData::mAllAchievements>("AllAchievements");
}

}  // namespace engine
