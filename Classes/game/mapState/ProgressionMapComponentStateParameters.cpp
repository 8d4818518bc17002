/*
 * Names the three arrival flags for serialization.
 */
#include "game/mapState/ProgressionMapComponentStateParameters.h"

namespace game {

REGISTER_SERIALIZED_TYPE(ProgressionMapComponentStateParameters);

void ProgressionMapComponentStateParameters::registerSerializedMembers() {
    // The key says "AutoPlay" where the member says "AutoStart"; data has to use the key, so
    // renaming one does not call for renaming the other.
    registerMember<&ProgressionMapComponentStateParameters::mCanAutoStartNextLevel>("CanAutoPlayNextLevel");
    registerMember<&ProgressionMapComponentStateParameters::mIsReturnFromLevelLostDialog>(
        "IsReturnFromLevelLostDialog");
    registerMember<&ProgressionMapComponentStateParameters::mIsFromLevel>("IsFromLevel");
}

}  // namespace game
