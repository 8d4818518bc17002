#include "engine/globals/dialogManager/DialogSpawnData.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(DialogSpawnData);

void DialogSpawnData::registerSerializedMembers() {
    registerReadOnlyMember<&DialogSpawnData::mPriority>("Priority");
    registerReadOnlyMember<&DialogSpawnData::mDialogFilePath>("DialogFilePath");
    registerReadOnlyMember<&DialogSpawnData::mEligibilityConditions>("EligibilityConditions");
    registerReadOnlyMember<&DialogSpawnData::mSceneParameters>("SceneParameters");
}

}  // namespace engine
