/*
 * Registers the limits on asking for a rating; the class just hands them out, so comparing them
 * with the app's version, level and display count is up to the caller.
 */
#include "game/configData/RateMeData.h"

namespace game {

REGISTER_SERIALIZED_TYPE(RateMeData);

void RateMeData::registerSerializedMembers() {
    registerMember<&RateMeData::mMinAppVersion>("MinAppVersion");
    registerMember<&RateMeData::mSpecificAppVersions>("SpecificAppVersions");
    registerMember<&RateMeData::mMinLevelsBetweenDisplay>("MinLevelsBetweenDisplay");
    registerMember<&RateMeData::mMinLevelForFirstDisplay>("MinLevelForFirstDisplay");
    registerMember<&RateMeData::mMaxPopupDisplayCount>("MaxPopupDisplayCount");
}

}  // namespace game
