#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "stage/desktop/Window.h"
#include "stage/graphics/Image.h"
#include "stage/input/Listeners.h"
#include "stage/scene/Director.h"
#include "stage/scene/Node.h"
#include "support/Folders.h"

namespace stage {

void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(Color4 color, std::ostream* out);

}  // namespace stage

namespace support {

inline constexpr float FRAME_SECONDS = 1.0f / 60.0f;

/// Fingers and keys, as the window would deliver them to whatever scene is running. Locations are world points.
void touchDown(stage::Vec2 location, int finger = 0);
void touchMove(stage::Vec2 location, int finger = 0);
void touchUp(stage::Vec2 location, int finger = 0);
void tapAt(stage::Vec2 location);
/// A turn of the mouse wheel over the location, which drags what lies under it by `drag`.
void turnWheel(stage::Vec2 location, stage::Vec2 drag);
void hitKey(stage::KeyCode key);

/// Draws the running scene and gives the colour at a world point. Needs a window.
stage::Color4 colorAt(stage::Vec2 location);

/// Matches a colour, whatever its alpha, within the error that blending and filtering leave.
testing::Matcher<stage::Color4> LooksLike(stage::Color3 expected, int tolerance = 3);
testing::Matcher<stage::Vec2> IsNear(stage::Vec2 expected, float tolerance = 0.01f);

/// The 2D layer alone, without Java: a running, empty scene in a view of one pixel to the point, with a temporary
/// folder as the packaged resources. One at a time.
class Stage {
public:
    explicit Stage(stage::Size size = stage::View::DEFAULT_FRAME_SIZE);
    virtual ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// Opens an off-screen window; needed for pixels and shaders only.
    stage::Window& openWindow();

    /// A new node, added to the scene.
    template <typename T = stage::Node, typename... Arguments>
    T* add(Arguments&&... arguments) {
        T* node = stage::make<T>(std::forward<Arguments>(arguments)...);
        director.getRunningScene()->addChild(node);
        return node;
    }

    /// Frames of a sixtieth of a second, without drawing.
    void step(int frames = 1);
    void stepSeconds(float seconds);

    /// Saves a PNG among the resources, whatever the name's extension.
    void writeImage(const std::string& name, const stage::Image& image) const;

    /// Draws the scene into a PNG, to look at.
    void saveFrame(const std::string& path);

    /// The lines logged so far.
    std::vector<std::string> loggedLines() const;

    /// The same, but they are forgotten afterwards.
    std::vector<std::string> takeLoggedLines();

    stage::Director& director = stage::Director::getInstance();
    const TemporaryFolder resources;

private:
    std::unique_ptr<stage::Window> mWindow;
    mutable std::mutex mLogMutex;
    std::vector<std::string> mLog;
};

/// Also checks that the test leaves no node, action or texture behind.
class StageTest : public testing::Test, public Stage {
protected:
    using Stage::Stage;
    ~StageTest() override;

private:
    /// Less the scene, which exists by now.
    const std::size_t mObjectsBefore = stage::RefCounted::getLiveCount() - 1;
};

}  // namespace support
