/*
 * Starts the game, passes the platform's life-cycle callbacks on to the engine's managers, and
 * takes it all down again in the destructor. Launch prepares the director and its view, runs the
 * shared scene, and then pushes the initialization state on the state manager. Going to the
 * background and coming back also stop and restart the director's animation, while becoming
 * inactive or active goes to the application manager alone.
 */
#include "GameApplication.h"

#include "engine/globals/ApplicationManager.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/ServerTimeManager.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/bridge/android/CrittercismManager.h"
#include "engine/globals/poolManager/PoolManager.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/UIUtilities.h"
#include "game/globals/GameGlobals.h"
#include "stage/core/Log.h"
#include "stage/input/InputDispatcher.h"
#include "stage/scene/Director.h"

using engine::globals;
using stage::Director;

namespace {

constexpr double FRAME_SECONDS = 1.0 / 60.0;
constexpr const char* INITIALIZATION_STATE = "states/UI/initialization/initializationState";

// Callers pass `__func__`, which holds the bare method name, so the class is added here:
// `onEnteredBackground` is recorded as `GameApplication::onEnteredBackground`.
void leaveBreadcrumb(const char* callback) {
    globals().getCrittercismManager().leaveBreadcrumb(std::string("GameApplication::") + callback);
}

}  // namespace

stage::Application* createApplication() {
    stage::log::write(stage::log::Priority::Debug, "main", __func__);
    return new GameApplication;
}

GameApplication::~GameApplication() {
    // Components call managers as they go, so all that can hold a scene object goes before the registries.
    globals().getStateManager().popAllStates();
    globals().getPoolManager().clearAllPools();
    Director::getInstance().shutDown();

    game::GameGlobals::destroyInstance();
    engine::Globals::destroyInstance();
    // Cleared after the registries, so that whatever the steps above have scheduled is dropped as
    // well.
    Director::getInstance().getScheduler().clear();
}

bool GameApplication::onLaunchFinished() {
    engine::UIUtilities::setOstraThreadId(std::this_thread::get_id());
    Director& director = Director::getInstance();
    director.getInput().forgetLastTap();
    // A view that is already set is kept, and just has the design resolution applied to it.
    if (!director.getView()) director.setView(stage::View("Brevark"));
    director.getView()->setFixedHeightDesignResolution(DESIGN_RESOLUTION_SIZE);
    director.setAnimationInterval(FRAME_SECONDS);
    director.runScene(engine::SceneState::getSharedDirectorScene());

    globals().getApplicationManager().becomeActiveOnColdStart();
    globals().getStateManager().pushState(globals().getSceneFactory().createSceneState(INITIALIZATION_STATE));
    // Left at the end, unlike in the other callbacks, so this breadcrumb marks a launch that got
    // through every step above.
    leaveBreadcrumb(__func__);
    return true;
}

void GameApplication::onEnteredBackground() {
    leaveBreadcrumb(__func__);
    Director::getInstance().stopAnimation();
    globals().getApplicationManager().becomeBackgrounded();
}

void GameApplication::onWillEnterForeground() {
    leaveBreadcrumb(__func__);
    Director::getInstance().startAnimation();
    globals().getServerTimeManager().refreshServerTime();
}

void GameApplication::onWillBecomeInactive() {
    leaveBreadcrumb(__func__);
    globals().getApplicationManager().becomeInactive();
}

void GameApplication::onWillBecomeActive() {
    leaveBreadcrumb(__func__);
    globals().getApplicationManager().becomeActive();
}
