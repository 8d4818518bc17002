/*
 * Lets a test launch the application piece by piece: it creates the surface, then makes frames by
 * hand, a fixed number or until a condition holds. A launch joins the two and ends on the landing
 * page.
 */
#pragma once

#include "GameApplication.h"
#include "engine/globals/Globals.h"
#include "engine/globals/StateManager.h"
#include "stage/scene/Director.h"
#include "support/HostTest.h"

namespace engine {

/// A device on which the test itself launches the application, without a window, and makes each frame.
class LaunchTest : public support::HostTest {
protected:
    static constexpr float FRAME_SECONDS = 1.0f / 60;

    ~LaunchTest() override { delete stage::Application::getInstance(); }

    void createSurface(const std::function<stage::Application*()>& create = createApplication) {
        stage::lifecycle::surfaceCreated(stage::View("test", {600, 1000}), create);
    }

    void runFrames(int count) {
        for (int i = 0; i < count; ++i) {
            // Host work goes first, so that what it delivers is there for the frame that follows.
            runHostWork();
            stage::Director::getInstance().step(FRAME_SECONDS);
        }
    }

    [[nodiscard]] bool runUntil(const std::function<bool()>& done) {
        return waitUntil([&] {
            // Asking before the frame means that a condition already met costs none.
            if (!done()) runFrames(1);
            return done();
        });
    }

    /// Runs the whole start-up.
    void launch() {
        createSurface();
        // A failed assertion leaves only this function, so the calling test runs on.
        ASSERT_TRUE(runUntil(hasLanded));
    }

    static StateManager& states() { return globals().getStateManager(); }
    static bool hasLanded() { return states().getRootStateName() == "landingPageState"; }
};

}  // namespace engine
