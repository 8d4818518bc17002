#pragma once

#include "stage/core/Geometry.h"
#include "stage/scene/Application.h"

/// The game as the platform sees it: launches into the start-up scene and passes the life cycle on to the managers.
class GameApplication : public stage::Application {
public:
    static constexpr stage::Size DESIGN_RESOLUTION_SIZE{640.0f, 1136.0f};

    /// Takes the game down in order: states, pools, the director, the registries. Another may be launched afterwards.
    ~GameApplication() override;

    bool onLaunchFinished() override;
    void onEnteredBackground() override;
    void onWillEnterForeground() override;
    void onWillBecomeInactive() override;
    void onWillBecomeActive() override;
};

/// The hook for `stage::lifecycle::surfaceCreated`. The platform deletes `Application::getInstance()` to shut down.
stage::Application* createApplication();
