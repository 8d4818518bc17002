/*
 * Starts a background texture load for each path as it arrives, and records the path for those who
 * ask later which images were named.
 */
#include "engine/components/transitions/LoadImagesAsyncComponent.h"

#include "engine/globals/CacheManager/Cache.h"
#include "engine/globals/CacheManager/Caches/TextureCache.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(LoadImagesAsyncComponent);

void LoadImagesAsyncComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    // What is registered is a method, not a field, so handing over the list is what starts the
    // loads.
    registerReadOnlyMember<&LoadImagesAsyncComponent::loadImages>("ImagesToLoad");
}

void LoadImagesAsyncComponent::loadImage(const std::string& path) {
    mImagePaths.push_back(path);
    cache<TextureCache>().loadAsync(path);
}

void LoadImagesAsyncComponent::loadImages(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) loadImage(path);
}

}  // namespace engine
