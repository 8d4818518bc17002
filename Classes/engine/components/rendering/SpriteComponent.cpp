/*
 * Puts a file, an atlas frame or a download on a sprite, at once or after an asynchronous load.
 * With async, setTexture may only start a load and return; the texture cache's signal later leads
 * through onFinishedLoadingImageAsync back to setTexture, this time without async. The stored
 * names say what is wanted now, and a finished load that matches neither the texture nor the atlas
 * image is ignored. Both ways of showing an image end in updateSize, so a target size set once
 * holds for later images too.
 */
#include "engine/components/rendering/SpriteComponent.h"

#include "engine/components/rendering/AppearanceMessages.h"
#include "engine/globals/CacheManager/Cache.h"
#include "engine/globals/CacheManager/Caches/SpriteFrameCache.h"
#include "engine/globals/CacheManager/Caches/TextureCache.h"
#include "engine/globals/assetManager/AssetManager.h"
#include "engine/utilities/FileUtilities.h"
#include "engine/utilities/Overload.h"
#include "engine/utilities/SpriteUtilities.h"
#include "stage/actions/Actions.h"

namespace engine {

namespace actions = stage::actions;

REGISTER_SERIALIZED_TYPE(SpriteComponent);

SpriteComponent::SpriteComponent() : mSprite(stage::makeRef<stage::Sprite>()) {}

SpriteComponent::SpriteComponent(stage::Sprite* sprite) : mSprite(sprite) {}

void SpriteComponent::onRegisterSerializedMembers() {
    RenderingComponent::onRegisterSerializedMembers();
    registerMember<&SpriteComponent::mTextureName>("Texture");
    registerMember<&SpriteComponent::mAtlasName>("Atlas");
    registerTintMembers();
    registerAnchorMember();
}

void SpriteComponent::onInitialize() {
    using namespace appearanceMessages;
    registerMessage<overload<std::string>(&SpriteComponent::setTexture)>("SetTexture");
    registerMessage<overload<std::string, std::string>(&SpriteComponent::setTexture)>("SetTexture");
    registerScaleMessage();
    registerOpacityMessages();
    registerMessage<overload<float, float, float>(&SpriteComponent::setColor)>(SET_COLOR);
    registerMessage<&SpriteComponent::scaleTo>(SCALE_TO);
    registerMessage<&SpriteComponent::colorTo>(COLOR_TO);
    registerMessage<&SpriteComponent::colorBy>(COLOR_BY);
    registerMessage<&SpriteComponent::fadeIn>(FADE_IN);
    registerMessage<&SpriteComponent::fadeOut>(FADE_OUT);
    registerMessage<&SpriteComponent::rotateBy>(ROTATE_BY);
    registerMessage<&SpriteComponent::clearActions>(SceneObject::MESSAGE_CLEAR_ACTIONS);

    // With no name given, a sprite handed to the constructor keeps the image it came with.
    if (!mTextureName.empty()) setTexture(mTextureName, mAtlasName);
}

void SpriteComponent::setTexture(std::string name, bool async) {
    mTextureName = name;
    mAtlasImageName.clear();  // An atlas that is still loading must not be searched for this name.
    // The name is stored before this, since the finished load is matched against it. If no load is
    // started, the image is set right below, as without async.
    if (async && startLoading(name)) return;
    // This call replaces any earlier request, whose late finish must not set the texture again.
    stopWaitingForImage();

    stage::Texture* const texture =
        name.empty() ? nullptr : cache<TextureCache>().get(FileUtilities::getWritablePathIfExists(name));
    // A downloaded file that gives no texture is reported as a failure and leaves the sprite as it
    // was. The empty name is kept out of this, as it asks for no image.
    if (!texture && !name.empty() && name == mDownloadedPath) {
        invokeIfWanted(mTextureSetCallback, RESULT_FAILURE, "Could not decode the downloaded image " + name, this);
        return;
    }
    mSprite->setTexture(texture);
    // The size is settled before the callbacks run, so that a listener reads the final box.
    updateSize();
    invokeIfWanted(mTextureSetCallback, RESULT_SUCCESS, name, this);
    invokeIfWanted(mBoundingBoxCallback, this);
}

void SpriteComponent::setTexture(std::string frame, std::string atlas, bool async) {
    if (atlas.empty()) {
        setTexture(std::move(frame), async);
        return;
    }
    mTextureName = frame;
    mAtlasName = atlas;
    // This has to precede startLoading, because the finished load is recognized by the atlas
    // image's name.
    refreshAtlasImageName();

    auto& frames = cache<SpriteFrameCache>();
    // A frame that is known already needs neither the image nor the atlas file. Otherwise an async
    // call loads just the image and returns; the atlas itself is read in the second pass, when the
    // load has finished and this method runs again with async off.
    if (!frames.contains(frame)) {
        if (async && startLoading(mAtlasImageName)) return;
        frames.get(FileUtilities::getWritablePathIfExists(atlas));
    }
    stage::SpriteFrame* const spriteFrame = frames.get(frame);
    ENGINE_ASSERT(spriteFrame != nullptr, "Badly linked sprite: " + frame + " atlas: " + atlas);

    stopWaitingForImage();
    mSprite->setSpriteFrame(spriteFrame);
    updateSize();
    invokeIfWanted(mBoundingBoxCallback, this);
}

void SpriteComponent::refreshAtlasImageName() {
    // "ui/icons.plist" gives "ui/icons.png". A name without a dot is kept whole, since rfind then
    // returns npos: "icons" gives "icons.png".
    mAtlasImageName = mAtlasName.substr(0, mAtlasName.rfind('.')) + ".png";
}

bool SpriteComponent::startLoading(const std::string& image) {
    auto& textures = cache<TextureCache>();
    if (!textures.loadAsync(image)) return false;
    textures.getFinishedLoadingImageSignal().connectOnce<&SpriteComponent::onFinishedLoadingImageAsync>(this);
    return true;
}

void SpriteComponent::stopWaitingForImage() {
    const auto& signal = cache<TextureCache>().getFinishedLoadingImageSignal();
    signal.disconnect<&SpriteComponent::onFinishedLoadingImageAsync>(this);
}

void SpriteComponent::onFinishedLoadingImageAsync(unsigned, const std::string& path) {
    // The signal also reports images that others asked for, hence the comparison. Passing false
    // keeps the second pass from starting another load.
    if (path == mTextureName) {
        setTexture(mTextureName, false);
    } else if (path == mAtlasImageName) {
        setTexture(mTextureName, mAtlasName, false);
    }
}

void SpriteComponent::setTextureFromURL(const std::string& url, const std::string& name,
                                        std::weak_ptr<TextureSetDelegate> onTextureSet) {
    mTextureSetCallback = std::move(onTextureSet);
    // The atlas names are cleared and the wait is ended, so that an earlier load cannot finish
    // during the download and bring back the older image.
    mAtlasName.clear();
    mAtlasImageName.clear();
    stopWaitingForImage();
    // Replacing the stored delegate lets go of the one from an earlier call, which is how that
    // call's answer gets dropped.
    mDownloadCallback = ResultDelegate::create<&SpriteComponent::onImageDownloaded>(this);
    globals().getAssetManager().fetchAsset(url, name, mDownloadCallback, "image/");
}

void SpriteComponent::onImageDownloaded(int status, std::string path) {
    if (status != RESULT_SUCCESS) {
        // On a failure `path` holds the error text, which is handed on as it is.
        invokeIfWanted(mTextureSetCallback, status, path, this);
        return;
    }
    // Stored before setTexture, which compares the name with it to tell a download from other
    // files.
    mDownloadedPath = path;
    setTexture(std::move(path), true);
}

stage::Rect SpriteComponent::getBoundingBox(std::weak_ptr<BoundingBoxDelegate> onImageSet) {
    const stage::Rect box = mSprite->getBoundingBox();
    if (box.size == stage::Size{}) {
        LOG(Trace) << "setting BoundingBox callback:";
        // One callback is kept, so a second caller replaces the first. It is held weakly: the
        // caller must keep the delegate alive.
        mBoundingBoxCallback = std::move(onImageSet);
    }
    return box;
}

void SpriteComponent::scaleToSize(const stage::Size& size) {
    mTargetSize = size;
    updateSize();
}

// Only the widths are compared: an image of the wanted width keeps its scale, whatever its height.
void SpriteComponent::updateSize() {
    const float width = getSize().width;
    // A width of 0 means no image or no target yet. The image's own width counts, not the scaled
    // one: for a target of 128, an image 64 wide is scaled and one 128 wide is left alone.
    if (width != 0 && mTargetSize.width != 0 && width != mTargetSize.width) {
        SpriteUtilities::scaleSpriteToSize(mSprite, mTargetSize);
    }
}

void SpriteComponent::scaleTo(float scale, float duration) { mSprite->runAction(actions::scaleTo(duration, scale)); }

void SpriteComponent::colorTo(float red, float green, float blue, float duration) {
    mSprite->runAction(actions::tintTo(duration, toColor(red, green, blue)));
}

void SpriteComponent::colorBy(float red, float green, float blue, float duration) {
    mSprite->runAction(actions::tintBy(duration, toChannel(red), toChannel(green), toChannel(blue)));
}

void SpriteComponent::fadeIn(float duration) { mSprite->runAction(actions::fadeIn(duration)); }

void SpriteComponent::fadeOut(float duration) { mSprite->runAction(actions::fadeOut(duration)); }

void SpriteComponent::rotateBy(float duration, float angle, bool forever) {
    // The turn is relative, so repeats add up: an angle of 90 in 2 seconds, repeated forever,
    // comes to 360 after 8 seconds.
    stage::Action* const turn = actions::rotateBy(duration, angle);
    mSprite->runAction(forever ? actions::repeatForever(turn) : turn);
}

}  // namespace engine
