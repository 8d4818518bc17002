/*
 * Tracks a manager's progress through start-up with two sets of phase numbers, started and
 * completed, beside the map of functions. `initializePhase` fills the first set and runs the
 * function; `completeInitializationForPhase` fills the second, whenever the manager reports that
 * its work is done.
 */
#include "engine/globals/BaseGlobal.h"

#include <algorithm>
#include <atomic>

#include "engine/globals/InitializationManagerComponent.h"

namespace engine {

namespace {
std::atomic<std::uint64_t> sNextSerial = 0;
}

BaseGlobal::BaseGlobal() : mSerial(sNextSerial++) {}

BaseGlobal::~BaseGlobal() = default;

void BaseGlobal::setupInitializationPhases(InitializationManagerComponent*) {}

void BaseGlobal::initializePhase(int phase) {
    // A phase without a function leaves here too, so the `at` below always finds its entry.
    if (isInitializedForPhase(phase) || hasStartedInitializingForPhase(phase)) {
        return;
    }
    // Marked before the signal and the function, so a nested call for the same phase returns at
    // once.
    mStartedPhases.insert(phase);
    mPhaseStartedSignal(phase);
    mInitializeFunctions.at(phase)();
}

void BaseGlobal::completeInitializationForPhase(int phase) {
    mCompletedPhases.insert(phase);
    mPhaseCompletedSignal(phase);
}

bool BaseGlobal::isInitializedForPhase(int phase) const {
    return !mInitializeFunctions.contains(phase) || mCompletedPhases.contains(phase);
}

bool BaseGlobal::hasStartedInitializingForPhase(int phase) const {
    return !mInitializeFunctions.contains(phase) || mStartedPhases.contains(phase);
}

bool BaseGlobal::isFullyInitialized() const {
    // True for a manager with no functions at all.
    return std::ranges::all_of(mInitializeFunctions,
                               [this](const auto& entry) { return isInitializedForPhase(entry.first); });
}

void BaseGlobal::joinPhase(InitializationManagerComponent& component, int phase,
                           const std::vector<BaseGlobal*>& dependencies) {
    component.getInitializerGraphForPhase(phase).addInitializer(this, dependencies);
}

}  // namespace engine
