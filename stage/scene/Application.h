#pragma once

#include <functional>

#include "stage/scene/View.h"

namespace stage {

/// What the game implements to hear of the application's life. The one instance registers itself.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Null before the surface exists.
    static Application* getInstance();

    /// Sets the game up; false when it cannot run.
    virtual bool onLaunchFinished() = 0;
    virtual void onEnteredBackground() = 0;
    virtual void onWillEnterForeground() = 0;
    virtual void onWillBecomeInactive() = 0;
    virtual void onWillBecomeActive() = 0;

    /// Replays a start, then a resume, that came before there was a view.
    void handleAnyMissingOstraLifeCycleEvents();
};

/// The platform's notifications, to be made on the game thread. A start or a resume that comes before
/// the surface is remembered; a pause or a stop makes both forgotten.
namespace lifecycle {

void start();
void resume();
void pause();
void stop();

/// Installs the view, has the application created, replays what it missed and launches it.
/// Returns what `onLaunchFinished` returned.
bool surfaceCreated(View view, const std::function<Application*()>& createApplication);

}  // namespace lifecycle

}  // namespace stage
