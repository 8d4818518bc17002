/*
 * Collects quads into batches and draws them through OpenGL ES, with scissoring and nested stencil
 * masks. `draw` only queues; `flush` uploads the batch and issues one draw call with the current
 * material. A change of scissor or mask flushes first, so that queued quads are still drawn under
 * the state they were queued in. `setSurface` must have supplied a surface before `beginFrame`,
 * and `endFrame` sends out what is left. Masks form a stack: `beginMask`, the mask's shape,
 * `endMask`, the clipped content, `popMask`.
 */
#include "stage/graphics/Renderer.h"

#include <GLES2/gl2.h>

#include <cstddef>

namespace stage {
namespace {

/// As many as 16-bit indices can address.
constexpr std::size_t MOST_QUADS_IN_A_BATCH = 16384;
constexpr std::array<GLushort, 6> QUAD_TRIANGLES{0, 1, 2, 0, 2, 3};

/// One bit for each level of clipping; masks nested deeper hide nothing.
constexpr std::size_t STENCIL_BITS = 8;

constexpr std::string_view VERTEX_SHADER = R"(
    attribute vec2 aPosition;
    attribute vec2 aTexCoord;
    attribute vec4 aColor;
    uniform mat3 uProjection;
    varying vec2 vTexCoord;
    varying vec4 vColor;
    void main() {
        gl_Position = vec4((uProjection * vec3(aPosition, 1.0)).xy, 0.0, 1.0);
        vTexCoord = aTexCoord;
        vColor = aColor;
    })";

// Medium precision is too coarse to address the pixels of a large atlas.
constexpr std::string_view PLAIN_SHADER = R"(
    precision highp float;
    uniform sampler2D uTexture;
    varying vec2 vTexCoord;
    varying vec4 vColor;
    void main() { gl_FragColor = texture2D(uTexture, vTexCoord) * vColor; })";

constexpr std::string_view THRESHOLD_SHADER = R"(
    precision highp float;
    uniform sampler2D uTexture;
    uniform float uThreshold;
    varying vec2 vTexCoord;
    varying vec4 vColor;
    void main() {
        gl_FragColor = texture2D(uTexture, vTexCoord) * vColor;
        if (gl_FragColor.a <= uThreshold) discard;
    })";

Ref<ShaderState> buildShader(const std::string& name, std::string_view fragmentSource) {
    return makeRef<ShaderState>(ShaderProgram::compile(name, VERTEX_SHADER, fragmentSource));
}

std::vector<GLushort> makeQuadIndices() {
    std::vector<GLushort> indices;
    indices.reserve(MOST_QUADS_IN_A_BATCH * QUAD_TRIANGLES.size());
    for (std::size_t quad = 0; quad < MOST_QUADS_IN_A_BATCH; ++quad) {
        for (const GLushort corner : QUAD_TRIANGLES) {
            // Quad 1 gives 4, 5, 6, 4, 6, 7. The last quad's last corner is 16383 * 4 + 3 = 65535,
            // the largest 16-bit index.
            indices.push_back(static_cast<GLushort>(quad * std::tuple_size_v<Quad> + corner));
        }
    }
    return indices;
}

void describeAttribute(VertexAttribute attribute, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Anything but floats is normalized, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

/// The column-major matrix from world points to GL's square from -1 to 1.
std::array<float, 9> makeProjection(const Surface& surface, const Transform& worldToPixels) {
    // On a surface 800 pixels wide the scale is 0.0025: pixel 0 lands on -1 and pixel 800 on 800 *
    // 0.0025 - 1 = 1.
    const Vec2 scale{2.0f / static_cast<float>(surface.width), 2.0f / static_cast<float>(surface.height)};
    const auto [x, y, origin] = Transform::compose({-1.0f, -1.0f}, 0.0f, scale) * worldToPixels;
    return {x.x, x.y, 0.0f, y.x, y.y, 0.0f, origin.x, origin.y, 1.0f};
}

Rect boundsOf(const Quad& quad) {
    // Both diagonals are needed. In a square turned by 45 degrees, one diagonal is upright and
    // spans no width at all.
    return Rect::spanning(quad[0].position, quad[2].position)
        .united(Rect::spanning(quad[1].position, quad[3].position));
}

GLint toPixel(float coordinate) { return static_cast<GLint>(std::lround(coordinate)); }

}  // namespace

void Renderer::setSurface(const std::optional<Surface>& surface) {
    mSurface = surface;
    // `mWhite` also tells whether the GL objects exist, so a surface of a new size keeps them. The
    // GL context must be current when they are made and when they are released.
    if (surface && !mWhite) createResources();
    if (!surface && mWhite) releaseResources();
}

void Renderer::createResources() {
    mWhite = makeRef<Texture>(Image::filled(1, 1, withAlpha(WHITE)));
    mPlainShader = buildShader("plain", PLAIN_SHADER);
    mThresholdShader = buildShader("threshold", THRESHOLD_SHADER);

    const std::vector<GLushort> indices = makeQuadIndices();
    glGenBuffers(1, &mIndexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);

    glGenBuffers(1, &mVertexBuffer);
    // The attribute pointers refer to the buffer bound at the time of the call, so this comes
    // before them. Both buffers stay bound, and `flush` uploads and draws without binding them
    // again.
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    describeAttribute(POSITION_ATTRIBUTE, 2, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(TEXTURE_COORDINATE_ATTRIBUTE, 2, GL_FLOAT, offsetof(Vertex, uv));
    describeAttribute(COLOR_ATTRIBUTE, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
}

void Renderer::releaseResources() {
    glDeleteBuffers(1, &mVertexBuffer);
    glDeleteBuffers(1, &mIndexBuffer);
    mWhite.reset();
    mPlainShader.reset();
    mThresholdShader.reset();
}

void Renderer::beginFrame(Size visibleSize) {
    mVisibleRect = {{}, visibleSize};
    mWorldToPixels = mSurface->getWorldToPixels(visibleSize);
    mProjection = makeProjection(*mSurface, mWorldToPixels);
    mScissor.reset();
    mDrawCalls = 0;

    // The clear runs with the scissor test off so that it also reaches the bars beside the
    // picture. It obeys the colour mask, so no mask may still be open from the frame before.
    glViewport(0, 0, mSurface->width, mSurface->height);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    applyScissor();
}

void Renderer::endFrame() { flush(); }

void Renderer::draw(const Quad& quad, const Material& material) {
    // Tested before the material, so a quad out of sight does not break up the batch.
    if (!boundsOf(quad).intersects(mScissor.value_or(mVisibleRect))) return;

    if (material != mMaterial || mBatch.size() == MOST_QUADS_IN_A_BATCH) {
        flush();
        mMaterial = material;
    }
    // Blending takes the source colour with factor `GL_ONE`, so the colour has to carry its alpha
    // already.
    for (Vertex& vertex : mBatch.emplace_back(quad)) vertex.color = premultiplied(vertex.color);
}

void Renderer::flush() {
    if (mBatch.empty()) return;

    applyMaterial();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mBatch.size() * sizeof(Quad)), mBatch.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mBatch.size() * QUAD_TRIANGLES.size()), GL_UNSIGNED_SHORT,
                   nullptr);
    mBatch.clear();
    ++mDrawCalls;
}

void Renderer::applyMaterial() {
    ShaderState* shader = mMaterial.shader != nullptr ? mMaterial.shader : mPlainShader.get();
    if (const Mask* mask = findMaskBeingDrawn(); mask != nullptr && mask->alphaThreshold) {
        // While a mask with a threshold is being drawn, this replaces even the material's own
        // shader. Discarded pixels leave the stencil untouched.
        shader = mThresholdShader;
        shader->setUniform("uThreshold", *mask->alphaThreshold);
    }
    shader->apply();
    glUniformMatrix3fv(shader->getProgram()->findUniform("uProjection"), 1, GL_FALSE, mProjection.data());

    (mMaterial.texture != nullptr ? *mMaterial.texture : *mWhite).bind(0);
    // An additive material adds to what is there; otherwise the source covers it according to its
    // alpha.
    glBlendFunc(GL_ONE, mMaterial.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::setScissor(const std::optional<Rect>& scissor) {
    flush();
    mScissor = scissor;
    applyScissor();
}

void Renderer::applyScissor() const {
    // Even without a scissor, the bars beside the picture are kept clear.
    const Rect pixels = mWorldToPixels.applyToRect(mScissor ? mScissor->intersection(mVisibleRect) : mVisibleRect);
    // The edges are rounded, not the size, so that rectangles that touch stay without a gap. From
    // 10.4 to 20.6 gives 10 to 21, a width of 11.
    const GLint left = toPixel(pixels.minX());
    const GLint bottom = toPixel(pixels.minY());
    glScissor(left, bottom, toPixel(pixels.maxX()) - left, toPixel(pixels.maxY()) - bottom);
}

void Renderer::beginMask(bool inverted, std::optional<float> alphaThreshold) {
    flush();
    // The first mask gets bit 1, the second bit 2, the eighth bit 128, and deeper ones 0.
    const unsigned bit = mMasks.size() < STENCIL_BITS ? 1U << mMasks.size() : 0U;
    mMasks.push_back({.bit = bit, .inverted = inverted, .alphaThreshold = alphaThreshold});

    // Limits the clear to this mask's bit, so the masks around it survive. An inverted mask starts
    // with its bit set everywhere in the scissor, and its shape then erases it.
    glStencilMask(bit);
    glClearStencil(inverted ? static_cast<GLint>(bit) : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    applyMasks();
}

void Renderer::endMask() {
    flush();
    mMasks.back().isBeingDrawn = false;
    applyMasks();
}

void Renderer::popMask() {
    // The queued quads still need this mask. Its bit may stay in the stencil buffer, since
    // `beginMask` clears it before the next use.
    flush();
    mMasks.pop_back();
    applyMasks();
}

const Renderer::Mask* Renderer::findMaskBeingDrawn() const {
    // Searched from the top of the stack: when a mask nested in another one's shape is finished,
    // drawing goes back to the outer mask.
    const auto innermost = std::ranges::find_if(mMasks.rbegin(), mMasks.rend(), &Mask::isBeingDrawn);
    return innermost != mMasks.rend() ? &*innermost : nullptr;
}

/// A pixel passes where all finished masks allow it, and then goes to the mask being drawn or else to the screen.
void Renderer::applyMasks() const {
    unsigned finished = 0;
    for (const Mask& mask : mMasks) finished |= mask.isBeingDrawn ? 0U : mask.bit;

    const Mask* target = findMaskBeingDrawn();
    const bool toScreen = target == nullptr;
    const unsigned written = toScreen || target->inverted ? 0U : target->bit;

    (mMasks.empty() ? glDisable : glEnable)(GL_STENCIL_TEST);
    glColorMask(toScreen, toScreen, toScreen, toScreen);
    glStencilMask(toScreen ? 0U : target->bit);
    // The reference serves both the test and the write. With mask 1 finished and mask 2 being
    // drawn, it is 3 and the test looks at bit 1 alone; passing pixels then store bit 2. If mask 2
    // is inverted, the reference is 1 and bit 2 is cleared instead. Once both are finished, a
    // pixel needs both bits to reach the screen.
    glStencilFunc(GL_EQUAL, static_cast<GLint>(finished | written), finished);
    glStencilOp(GL_KEEP, GL_KEEP, toScreen ? GL_KEEP : GL_REPLACE);
}

Image Renderer::readPixels() const {
    if (!mSurface) return {};

    Image image = Image::filled(mSurface->width, mSurface->height, {});
    // Reads what has been drawn so far; quads still waiting in the batch are not included.
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

    // GL counts rows from the bottom.
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&image.at(0, top), &image.at(0, top) + image.width, &image.at(0, bottom));
    }
    return image;
}

}  // namespace stage
