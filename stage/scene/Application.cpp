/*
 * Passes platform notifications to the registered application, and remembers a start or resume
 * that comes before it and the view both exist. `surfaceCreated` sets the view first, because the
 * replay goes through the same check and would otherwise only be postponed again.
 */
#include "stage/scene/Application.h"

#include "stage/audio/AudioPlayer.h"
#include "stage/scene/Director.h"

namespace stage {
namespace {

Application* instance = nullptr;
bool pendingStart = false;
bool pendingResume = false;

/// False when it is too early: there is no view, and so no application, yet.
bool notify(void (Application::*callback)()) {
    if (instance == nullptr || Director::getInstance().getView() == nullptr) return false;
    (instance->*callback)();
    return true;
}

void forgetPending() { pendingStart = pendingResume = false; }

}  // namespace

Application::Application() { instance = this; }

Application::~Application() {
    // An application created later may already have taken the place.
    if (instance == this) instance = nullptr;
}

Application* Application::getInstance() { return instance; }

void Application::handleAnyMissingOstraLifeCycleEvents() {
    // The flag is cleared before the call, since `start` sets it again when it is still too early.
    if (std::exchange(pendingStart, false)) lifecycle::start();
    if (std::exchange(pendingResume, false)) lifecycle::resume();
}

void lifecycle::start() {
    AudioPlayer::instance().setMuted(false);
    if (!notify(&Application::onWillEnterForeground)) pendingStart = true;
}

void lifecycle::resume() {
    if (!notify(&Application::onWillBecomeActive)) pendingResume = true;
}

void lifecycle::pause() {
    notify(&Application::onWillBecomeInactive);
    forgetPending();
}

void lifecycle::stop() {
    AudioPlayer::instance().setMuted(true);
    notify(&Application::onEnteredBackground);
    forgetPending();
}

bool lifecycle::surfaceCreated(View view, const std::function<Application*()>& createApplication) {
    Director::getInstance().setView(std::move(view));
    // Must return an instance, whose constructor has registered it for the replay below.
    Application* application = createApplication();
    application->handleAnyMissingOstraLifeCycleEvents();
    return application->onLaunchFinished();
}

}  // namespace stage
