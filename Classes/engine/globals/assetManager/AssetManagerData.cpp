#include "engine/globals/assetManager/AssetManagerData.h"

namespace engine {

void AssetManagerData::registerSerializedMembers() {
    registerMember<&AssetManagerData::hasDismissedContentUpdatePrompt>("HasDismissedContentUpdatePrompt");
    registerMember<&AssetManagerData::shouldPatchOnNextInitialization>("ShouldPatchOnNextInitialization");
}

}  // namespace engine
