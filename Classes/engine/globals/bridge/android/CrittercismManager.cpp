#include "engine/globals/bridge/android/CrittercismManager.h"

#include "engine/globals/Globals.h"
#include "engine/globals/bridge/android/JavaManager.h"
#include "engine/utilities/Logger.h"

namespace engine {
namespace {

constexpr JavaManager JAVA("com.mervo.brevark.jni.managers.CrittercismManager");

}  // namespace

/// Has the reporter read the player's identity again whenever that may have changed.
class CrittercismManager::Impl : public virtual Liveness {
public:
    void refreshUserData() { JAVA.callStatic("refreshUserData"); }
};

CrittercismManager::CrittercismManager() { logging::Logger::setBreadcrumbSink(&leaveBreadcrumb); }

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
