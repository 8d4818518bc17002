/*
 * Puts a shader on the owner's sprite and feeds it up to two uniforms: a clock that wraps at 2π
 * and a sine texture. onInitialize decides whether the shader is used at all and which uniforms
 * the program has. The clock then advances with the owner's update signal, while the texture is
 * set once, either at once or when its asynchronous load ends.
 */
#include "engine/components/rendering/ShaderComponent.h"

#include <algorithm>
#include <cstdlib>
#include <numbers>

#include "engine/components/rendering/SpriteComponent.h"
#include "engine/globals/CacheManager/Cache.h"
#include "engine/globals/CacheManager/Caches/GLProgramCache.h"
#include "engine/globals/CacheManager/Caches/TextureCache.h"
#include "engine/globals/ExperimentManager.h"
#include "engine/globals/ExperimentNames.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/utilities/StringUtilities.h"
#include "stage/graphics/Shader.h"

namespace engine {
namespace {

constexpr char SINE_TEXTURE_PATH[] = "res/art/sine.png";
constexpr char SINE_TEXTURE_UNIFORM[] = "SineTexture";
constexpr char WRAPPED_TIME_UNIFORM[] = "WrappedTime";
// One full turn, so a shader that takes the sine of the time sees no jump when the clock wraps.
constexpr double TIME_PERIOD = 2 * std::numbers::pi;
constexpr int SHADERS_DISABLED_VARIANT = 2;

/// "4.4.2" gives 4, 4 and 2, so that versions compare as lists.
std::vector<long> parseVersion(const std::string& version) {
    std::vector<long> numbers;
    // As text "10" would sort before "9"; as numbers it comes after. A part that does not start
    // with a number counts as 0, and a list that is the start of a longer one is the smaller: 4.4
    // comes before 4.4.2.
    for (const std::string& part : StringUtilities::split(version, ".")) numbers.push_back(std::atol(part.c_str()));
    return numbers;
}

}  // namespace

REGISTER_SERIALIZED_TYPE(ShaderComponent);

void ShaderComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&ShaderComponent::mShaderName>("Shader");
    registerMember<&ShaderComponent::mMinAndroidVersion>("MinAndroidVersion");
    registerMember<&ShaderComponent::mExcludedDevices>("ExcludedDevices");
    registerMember<&ShaderComponent::mTimeFactor>("TimeFactor");
}

void ShaderComponent::onInitialize() {
    // This and the other early returns leave the sprite without this component's shader.
    if (isCurrentDeviceExcluded()) return;
    if (globals().getExperiment().getVariantNumber(experiments::DISABLE_SHADERS) == SHADERS_DISABLED_VARIANT) return;

    auto& sprite =
        getOwner()->requireComponent<SpriteComponent>("Owner of ShaderComponent must have a SpriteComponent");
    stage::ShaderProgram* const program = cache<GLProgramCache>().get(mShaderName);
    if (!program) return;

    mShader = stage::makeRef<stage::ShaderState>(program);
    sprite.getSprite()->setShader(mShader);
    // Asked once here, so that update need not query the program every frame.
    mHasWrappedTime = program->hasUniform(WRAPPED_TIME_UNIFORM);
    if (program->hasUniform(SINE_TEXTURE_UNIFORM)) requestSineTexture();
}

void ShaderComponent::onEnabled() { getOwner()->getUpdateSignal().connectOnce<&ShaderComponent::update>(this); }

void ShaderComponent::onDisabled() { getOwner()->getUpdateSignal().disconnect<&ShaderComponent::update>(this); }

bool ShaderComponent::isCurrentDeviceExcluded() const {
    const auto& device = globals().getDeviceInfoManager();
    // Either reason is enough: a listed platform or a system older than the minimum. With a
    // minimum of 4.4, version 4.3 is excluded and 4.4 itself is not.
    return std::ranges::count(mExcludedDevices, device.devicePlatform()) > 0 ||
           parseVersion(device.OSVersion()) < parseVersion(mMinAndroidVersion);
}

void ShaderComponent::update(float seconds) {
    // onEnabled connects this method however far onInitialize got, and onInitialize writes the
    // flag only after it has made mShader.
    if (!mHasWrappedTime) return;
    // One period comes off per frame, so a clock far faster than the frame rate may stay above 2π a while.
    const double time = static_cast<double>(mWrappedTime) + static_cast<double>(seconds * mTimeFactor);
    // Carries the remainder over instead of starting from 0: 6.2 plus 0.1 is 6.3, so the clock
    // goes on from about 0.017.
    mWrappedTime = static_cast<float>(time >= TIME_PERIOD ? time - TIME_PERIOD : time);
    mShader->setUniform(WRAPPED_TIME_UNIFORM, mWrappedTime);
}

void ShaderComponent::requestSineTexture() {
    auto& textures = cache<TextureCache>();
    // A true result means that the image is still to come, so the uniform waits for the signal.
    if (textures.loadAsync(SINE_TEXTURE_PATH)) {
        textures.getFinishedLoadingImageSignal().connect<&ShaderComponent::onFinishedLoadingTextureAsync>(this);
    } else {
        applySineTexture();
    }
}

void ShaderComponent::onFinishedLoadingTextureAsync(unsigned, const std::string& path) {
    // The signal also reports other images. The connection is dropped only after the right one has
    // arrived, as the texture is needed once.
    if (path != SINE_TEXTURE_PATH) return;
    applySineTexture();
    const auto& signal = cache<TextureCache>().getFinishedLoadingImageSignal();
    signal.disconnect<&ShaderComponent::onFinishedLoadingTextureAsync>(this);
}

void ShaderComponent::applySineTexture() {
    stage::Texture* const texture = cache<TextureCache>().get(SINE_TEXTURE_PATH);
    // A missing image is logged and the shader stays in use without this uniform.
    if (!texture) {
        LOG(Warning) << "The sine texture is required by the shader but it's not in the resources.";
        return;
    }
    // Lets coordinates beyond the edge wrap round, so that the wave continues past the width of
    // the image.
    texture->setRepeating(true);
    mShader->setUniform(SINE_TEXTURE_UNIFORM, texture);
}

}  // namespace engine
