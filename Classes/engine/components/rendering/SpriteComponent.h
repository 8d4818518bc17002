#pragma once

#include <memory>
#include <string>

#include "engine/components/rendering/RenderingComponent.h"
#include "stage/scene/Sprite.h"

namespace engine {

/// Shows one image on its owner: a file, a frame of an atlas, or a download.
class SpriteComponent : public RenderingComponent {
public:
    using Builder = RenderingComponentBuilder<SpriteComponent, stage::Sprite>;

    /// Takes the result code, the image's name or the failure text, and the component.
    using TextureSetDelegate = Delegate<int, std::string, SpriteComponent*>;
    using BoundingBoxDelegate = Delegate<SpriteComponent*>;

    static constexpr bool asyncByDefault = false;

    SpriteComponent();
    explicit SpriteComponent(stage::Sprite* sprite);

    stage::Sprite* getSprite() const { return mSprite; }
    stage::Node* getContentRoot() const override { return mSprite; }

    /// Unscaled.
    stage::Size getSize() const { return mSprite->getContentSize(); }

    /// While there is no image the box is empty, and `onImageSet` hears when one arrives.
    stage::Rect getBoundingBox(std::weak_ptr<BoundingBoxDelegate> onImageSet = {});

    /// Also scales every later image.
    void scaleToSize(const stage::Size& size);

    void setTexture(std::string name) { setTexture(std::move(name), asyncByDefault); }
    void setTexture(std::string name, bool async);
    void setTexture(std::string frame, std::string atlas) {
        setTexture(std::move(frame), std::move(atlas), asyncByDefault);
    }
    void setTexture(std::string frame, std::string atlas, bool async);

    /// Without this one, an atlas given as a literal would be taken for the `async` flag.
    void setTexture(std::string frame, const char* atlas) { setTexture(std::move(frame), std::string(atlas)); }

    /// Saves the download under `name` and shows it. A failure keeps the image; a newer call drops this one's answer.
    void setTextureFromURL(const std::string& url, const std::string& name,
                           std::weak_ptr<TextureSetDelegate> onTextureSet = {});

    void setColor(stage::Color3 color) { mSprite->setColor(color); }
    void setColor(float red, float green, float blue) { setColor(toColor(red, green, blue)); }

    /// Each of these starts an action on the sprite, beside those that run already.
    void scaleTo(float scale, float duration);
    void colorTo(float red, float green, float blue, float duration);
    void colorBy(float red, float green, float blue, float duration);
    void fadeIn(float duration);
    void fadeOut(float duration);
    void rotateBy(float duration, float angle, bool forever);

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    bool startLoading(const std::string& image);
    void stopWaitingForImage();
    void onFinishedLoadingImageAsync(unsigned stillLoading, const std::string& path);
    void onImageDownloaded(int status, std::string path);
    void refreshAtlasImageName();
    void updateSize();
    void clearActions() { mSprite->stopAllActions(); }

    stage::Ref<stage::Sprite> mSprite;
    stage::Size mTargetSize;
    std::string mTextureName;  ///< A file, or a frame of the atlas.
    std::string mAtlasName;
    std::string mAtlasImageName;
    std::string mDownloadedPath;
    std::weak_ptr<TextureSetDelegate> mTextureSetCallback;
    std::weak_ptr<BoundingBoxDelegate> mBoundingBoxCallback;
    std::shared_ptr<ResultDelegate> mDownloadCallback;
};

}  // namespace engine
