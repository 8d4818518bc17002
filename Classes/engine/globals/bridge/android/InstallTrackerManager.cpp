#include "engine/globals/bridge/android/InstallTrackerManager.h"

#include "engine/globals/bridge/android/JavaManager.h"

namespace engine {
namespace {

constexpr JavaManager JAVA("com.mervo.brevark.jni.managers.InstallTrackerManager");

}  // namespace

void InstallTrackerManager::logNewInstall() { JAVA.callStatic("bridgelogNewInstall"); }

void InstallTrackerManager::logLoginToMervoAnonymous() { JAVA.callStatic("bridgelogLoginToMervoAnonymous"); }

void InstallTrackerManager::logLoginToFacebook() { JAVA.callStatic("bridgelogLoginToFacebook"); }

void InstallTrackerManager::logCompleteTutorial() { JAVA.callStatic("bridgeLogCompleteTutorial"); }

void InstallTrackerManager::logCompleteLevel(int levelNumber) {
    JAVA.callStatic("bridgeLogCompletedLevel", levelNumber);
}

}  // namespace engine
