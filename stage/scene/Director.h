#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "stage/core/Geometry.h"
#include "stage/core/RefCounted.h"
#include "stage/scene/Scheduler.h"
#include "stage/scene/View.h"

namespace stage {

class ActionRunner;
class FontCache;
class FrameAnimation;
class InputDispatcher;
class Node;
class Renderer;
class ShaderProgram;
class SpriteFrameCache;
class TextureCache;
struct Image;
template <typename T>
class NamedCache;

/// Runs the show: owns the view, the running scene and the shared services, and makes the frames.
/// Game thread only, except for `getScheduler().post()`.
class Director {
public:
    static Director& getInstance();

    /// Null until the platform has a surface.
    View* getView() { return mView ? &*mView : nullptr; }
    void setView(View view) { mView = std::move(view); }

    /// The view's visible size; zero without a view.
    Size getVisibleSize() const { return mView ? mView->getVisibleSize() : Size{}; }

    /// Makes any node the root of the running tree, at once, in place of the previous one.
    void runScene(Node* scene);
    Node* getRunningScene() const { return mScene; }

    /// The seconds that the platform should leave between two frames.
    double getAnimationInterval() const { return mAnimationInterval; }
    void setAnimationInterval(double seconds) { mAnimationInterval = seconds; }

    /// While the animation is stopped, `runFrame` does nothing and no time passes.
    void startAnimation();
    void stopAnimation() { mAnimating = false; }
    bool isAnimating() const { return mAnimating; }

    /// Frames per second, smoothed; always finite and above 0.
    float getFrameRate() const { return 1.0f / mSmoothedFrameSeconds; }

    /// One live frame: advances by the time that really passed, then draws. False when stopped.
    bool runFrame();

    /// Advances by exactly this much, without drawing, and even while stopped. It waits for images
    /// that are loading in the background, so the same steps always give the same result.
    void step(float seconds);

    /// Draws the scene as it stands into the window's back buffer.
    void draw();

    /// Draws the scene and returns the window's pixels.
    Image capture();

    /// Ends the scene and drops every timer, posted function, download, sound, cached resource and the view. Call it
    /// before the window closes. The director can be used again afterwards.
    void shutDown();

    Scheduler& getScheduler() { return mScheduler; }
    ActionRunner& getActionRunner();
    InputDispatcher& getInput();
    TextureCache& getTextureCache();
    SpriteFrameCache& getSpriteFrameCache();
    NamedCache<FrameAnimation>& getAnimationCache();
    NamedCache<ShaderProgram>& getProgramCache();
    FontCache& getFontCache();
    Renderer& getRenderer();

private:
    struct Services;

    static constexpr double DEFAULT_INTERVAL = 1.0 / 60.0;

    Director();
    ~Director();

    void advance(float seconds);

    Scheduler mScheduler;
    std::unique_ptr<Services> mServices;
    std::optional<View> mView;
    Ref<Node> mScene;
    double mAnimationInterval = DEFAULT_INTERVAL;
    float mSmoothedFrameSeconds = DEFAULT_INTERVAL;
    std::optional<double> mLastFrameTime;  ///< Steady seconds; unset before the first frame after a start.
    bool mAnimating = true;
};

}  // namespace stage
