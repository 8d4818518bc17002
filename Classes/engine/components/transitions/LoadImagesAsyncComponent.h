#pragma once

#include <string>
#include <vector>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// Starts loading images in the background while its scene is built. On a transition's root, it names the images that
/// outlast the transition's sweep of the caches.
class LoadImagesAsyncComponent : public SceneComponent {
public:
    void loadImage(const std::string& path);
    void loadImages(const std::vector<std::string>& paths);
    const std::vector<std::string>& getImagePaths() const { return mImagePaths; }

protected:
    void onRegisterSerializedMembers() override;

private:
    std::vector<std::string> mImagePaths;
};

}  // namespace engine
