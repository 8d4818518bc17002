#include "engine/globals/ApplicationManager.h"

#include "engine/utilities/Logger.h"

namespace engine {

ApplicationManager::~ApplicationManager() { LOG(Trace) << "ApplicationManager deallocated:" << this; }

void ApplicationManager::setupInitializationPhases(InitializationManagerComponent* component) {
    registerPhase(component, initializationPhases::Main, &ApplicationManager::initialize);
}

void ApplicationManager::initialize() { completeInitializationForPhase(initializationPhases::Main); }

void ApplicationManager::becomeActive() { mBecomeActiveSignal(); }

void ApplicationManager::becomeInactive() { mBecomeInactiveSignal(); }

void ApplicationManager::becomeBackgrounded() { mBecomeBackgroundedSignal(); }

}  // namespace engine
