#pragma once

#include <string>
#include <vector>

#include "engine/componentsCore/SceneComponent.h"

namespace stage {
class ShaderState;
}

namespace engine {

/// Draws its owner's sprite through a shader, unless the device or an experiment rules shaders out.
///
/// A program that has the uniforms gets "WrappedTime", which runs round from 0 to 2 pi, and "SineTexture".
class ShaderComponent : public SceneComponent {
public:
    bool isCurrentDeviceExcluded() const;
    void update(float seconds);

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void requestSineTexture();
    void applySineTexture();
    void onFinishedLoadingTextureAsync(unsigned stillLoading, const std::string& path);

    std::string mShaderName;
    std::string mMinAndroidVersion;
    std::vector<std::string> mExcludedDevices;
    float mTimeFactor = 1.0f;

    stage::Ref<stage::ShaderState> mShader;
    bool mHasWrappedTime = false;
    float mWrappedTime = 0.0f;
};

}  // namespace engine
