#pragma once

#include <optional>
#include <vector>

#include "stage/graphics/Quad.h"
#include "stage/graphics/Shader.h"
#include "stage/graphics/Surface.h"

namespace stage {

enum class Blend { Normal, Additive };

/// What a quad is drawn with. Neighbours in draw order with the same material share one draw call.
struct Material {
    Texture* texture = nullptr;  ///< Null draws the plain vertex colour.
    Blend blend = Blend::Normal;
    ShaderState* shader = nullptr;

    bool operator==(const Material&) const = default;
};

/// Draws quads in the order given, in as few GL calls as their materials allow.
class Renderer {
public:
    Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The material's texture and shader must live to the end of the frame.
    void draw(const Quad& quad, const Material& material);

    /// The world rectangle that drawing is limited to, if any. To nest, set the intersection and restore afterwards.
    const std::optional<Rect>& getScissor() const { return mScissor; }
    void setScissor(const std::optional<Rect>& scissor);

    /// Clipping: what is drawn between `beginMask` and `endMask` is not shown but forms a mask, which
    /// limits all drawing until `popMask`. Masks nest.
    void beginMask(bool inverted, std::optional<float> alphaThreshold);
    void endMask();
    void popMask();

    /// The window says where the picture goes. Without a surface nothing can be drawn.
    const std::optional<Surface>& getSurface() const { return mSurface; }
    void setSurface(const std::optional<Surface>& surface);

    /// From world points to the surface's pixels, in the frame being drawn.
    const Transform& getWorldToPixels() const { return mWorldToPixels; }

    void beginFrame(Size visibleSize);
    void endFrame();

    /// The surface as last drawn.
    Image readPixels() const;

    /// Draw calls since `beginFrame`.
    int getDrawCallCount() const { return mDrawCalls; }

private:
    struct Mask {
        unsigned bit = 0;  ///< Its bit of the stencil buffer, set where drawing is allowed.
        bool inverted = false;
        std::optional<float> alphaThreshold;
        bool isBeingDrawn = true;
    };

    void createResources();
    void releaseResources();
    void flush();
    void applyMaterial();
    void applyScissor() const;
    void applyMasks() const;
    const Mask* findMaskBeingDrawn() const;

    std::optional<Surface> mSurface;
    Rect mVisibleRect;
    Transform mWorldToPixels;
    std::array<float, 9> mProjection{};
    std::optional<Rect> mScissor;
    std::vector<Mask> mMasks;  ///< Outermost first.

    std::vector<Quad> mBatch;
    Material mMaterial;
    int mDrawCalls = 0;

    Ref<Texture> mWhite;
    Ref<ShaderState> mPlainShader;
    Ref<ShaderState> mThresholdShader;
    unsigned mVertexBuffer = 0;
    unsigned mIndexBuffer = 0;
};

}  // namespace stage
