#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/messages/SignalDispatcher.h"
#include "engine/utilities/Liveness.h"

namespace engine {

class InitializationManagerComponent;

/// The phases of start-up, which run in ascending order.
namespace initializationPhases {
inline constexpr int CrashReporting = 0;
inline constexpr int LoadLocalBlob = 1;  ///< The time to register records with the saved game.
inline constexpr int Main = 2;
}  // namespace initializationPhases

/// A manager: a long-lived service that a registry owns and that starts up in phases.
class BaseGlobal : public virtual Liveness {
public:
    BaseGlobal();
    BaseGlobal(const BaseGlobal&) = delete;
    BaseGlobal& operator=(const BaseGlobal&) = delete;
    virtual ~BaseGlobal();

    /// Managers with start-up work override this and call `registerPhase` once for each phase.
    virtual void setupInitializationPhases(InitializationManagerComponent* component);

    template <class Manager>
    void setInitializeFunctionForPhase(int phase, void (Manager::*function)()) {
        mInitializeFunctions[phase] = std::bind_front(function, static_cast<Manager*>(this));
    }

    /// Runs the phase's function, unless there is none or it has run already.
    void initializePhase(int phase);
    /// Start-up waits for this call, which may come long after the phase's function has returned.
    void completeInitializationForPhase(int phase);

    /// A phase without a function counts as started and completed from the outset.
    bool isInitializedForPhase(int phase) const;
    bool hasStartedInitializingForPhase(int phase) const;
    bool isFullyInitialized() const;

    const SignalDispatcher<int>& getPhaseStartedSignal() const { return mPhaseStartedSignal; }
    const SignalDispatcher<int>& getPhaseCompletedSignal() const { return mPhaseCompletedSignal; }

    /// Orders managers by creation, so that start-up never depends on addresses.
    struct CreationOrder {
        bool operator()(const BaseGlobal* a, const BaseGlobal* b) const { return a->mSerial < b->mSerial; }
    };

protected:
    /// Has `function` called in `phase`, once each of the `dependencies` (managers) has completed it.
    template <class Manager, class... Dependencies>
    void registerPhase(InitializationManagerComponent* component, int phase, void (Manager::*function)(),
                       Dependencies&... dependencies) {
        setInitializeFunctionForPhase(phase, function);
        joinPhase(*component, phase, {&dependencies...});
    }

private:
    void joinPhase(InitializationManagerComponent& component, int phase, const std::vector<BaseGlobal*>& dependencies);

    const std::uint64_t mSerial;
    std::set<int> mCompletedPhases;
    std::set<int> mStartedPhases;
    std::map<int, std::function<void()>> mInitializeFunctions;
    SignalDispatcher<int> mPhaseStartedSignal;
    SignalDispatcher<int> mPhaseCompletedSignal;
};

}  // namespace engine
