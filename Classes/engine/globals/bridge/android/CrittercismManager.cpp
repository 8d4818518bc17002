/*
 * Keeps the Java crash reporter supplied from two sources. Log breadcrumbs flow from construction
 * on, through a static function that needs no Impl. Prompts to read the user data again start in
 * the CrashReporting phase, when Impl connects to the login signals.
 */
#include "engine/globals/bridge/android/CrittercismManager.h"

#include "engine/globals/Globals.h"
#include "engine/globals/bridge/android/JavaManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/utilities/Logger.h"

namespace engine {
namespace {

constexpr JavaManager JAVA("com.mervo.brevark.jni.managers.CrittercismManager");

}  // namespace

/// Has the reporter read the player's identity again whenever that may have changed.
class CrittercismManager::Impl : public virtual Liveness {
public:
    Impl() {
        AuthManager& auth = globals().getAuthManager();
        auth.getFacebookLoginSignal().connect<&Impl::refreshUserData>(this);
        auth.getFacebookLogoutSignal().connect<&Impl::refreshUserData>(this);
        auth.getPhaseCompletedSignal().connect<&Impl::onAuthPhaseCompleted>(this);
        // Gives the reporter a first reading now, without waiting for a login or for the auth
        // manager's Main phase.
        refreshUserData();
    }

private:
    void onAuthPhaseCompleted(int phase) {
        // Other phases are ignored and leave the connection in place; Main triggers one refresh
        // and then disconnects.
        if (phase != initializationPhases::Main) return;
        refreshUserData();
        globals().getAuthManager().getPhaseCompletedSignal().disconnect<&Impl::onAuthPhaseCompleted>(this);
    }

    void refreshUserData() { JAVA.callStatic("refreshUserData"); }
};

CrittercismManager::CrittercismManager() { logging::Logger::setBreadcrumbSink(&leaveBreadcrumb); }

// The logger holds a plain function pointer, not this object, so it has to be cleared explicitly
// for the breadcrumbs to stop.
CrittercismManager::~CrittercismManager() { logging::Logger::setBreadcrumbSink(nullptr); }

void CrittercismManager::setupInitializationPhases(InitializationManagerComponent* component) {
    registerPhase(component, initializationPhases::CrashReporting, &CrittercismManager::initialize);
}

void CrittercismManager::initialize() {
    mImpl = std::make_unique<Impl>();
    completeInitializationForPhase(initializationPhases::CrashReporting);
}

void CrittercismManager::leaveBreadcrumb(const std::string& text) { JAVA.callStatic("leaveBreadcrumb", text); }

}  // namespace engine
