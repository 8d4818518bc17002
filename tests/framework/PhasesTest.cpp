/*
 * Checks how a manager moves through its initialization phases and how the graph orders managers
 * by their dependencies. A manager does work only in phases it has a function for, and a phase
 * ends only when completion is reported. The graph builds on that state to decide who may start.
 */
#include <gmock/gmock.h>

#include "engine/globals/InitializerGraph.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Manager : BaseGlobal {
    void work() { events.push_back("work"); }
    void onStarted(int phase) { events.push_back("started " + std::to_string(phase)); }
    void onCompleted(int phase) { events.push_back("completed " + std::to_string(phase)); }

    std::vector<std::string> events;
};

struct Chicken : BaseGlobal {};
struct Egg : BaseGlobal {};

TEST(BaseGlobalTest, APhaseStartsOnceAndEndsWhenTheManagerSaysSo) {
    Manager manager;
    manager.getPhaseStartedSignal().connect<&Manager::onStarted>(&manager);
    manager.getPhaseCompletedSignal().connect<&Manager::onCompleted>(&manager);
    manager.setInitializeFunctionForPhase(1, &Manager::work);
    manager.setInitializeFunctionForPhase(2, &Manager::work);
    // A phase without a function counts as initialized from the start, and initializing it below
    // sends no signal.
    EXPECT_TRUE(manager.isInitializedForPhase(7));
    EXPECT_FALSE(manager.hasStartedInitializingForPhase(1));

    manager.initializePhase(7);
    manager.initializePhase(1);
    manager.initializePhase(1);
    EXPECT_FALSE(manager.isInitializedForPhase(1));

    manager.completeInitializationForPhase(1);
    EXPECT_FALSE(manager.isFullyInitialized());
    // Phase 2 was never started, yet completing it is accepted and announced. That is why the
    // events hold "completed 2" without a "started 2".
    manager.completeInitializationForPhase(2);
    EXPECT_TRUE(manager.isFullyInitialized());
    EXPECT_THAT(manager.events, ElementsAre("started 1", "work", "completed 1", "completed 2"));
}

TEST(InitializerGraphTest, ShortChainsComeFirstAndCreationBreaksTies) {
    Manager storage, auth, conflicts, dialogs, factory, alone;
    InitializerGraph graph;
    graph.addInitializer(&alone, {});
    graph.addInitializer(&dialogs, {&factory});
    graph.addInitializer(&storage, {&auth, &conflicts});
    graph.addInitializer(&auth, {&conflicts});

    // Managers are ranked by their longest chain: conflicts, factory and alone have none, auth and
    // dialogs have one step, storage has two through auth. Ties follow the order of declaration,
    // not the order of adding. Managers that were only named as dependencies are sorted too.
    EXPECT_THAT(graph.topologicalSort(), ElementsAre(&conflicts, &factory, &alone, &auth, &dialogs, &storage));
}

TEST(InitializerGraphTest, AManagerWaitsOnlyForDependenciesWithWorkInThisPhase) {
    Manager manager, busy, idle;
    busy.setInitializeFunctionForPhase(2, &Manager::work);
    idle.setInitializeFunctionForPhase(1, &Manager::work);
    InitializerGraph graph;
    graph.setInitializationPhase(2);
    graph.addInitializer(&manager, {&idle, &busy});

    // Only busy holds the manager back in phase 2. The work of idle belongs to phase 1 and is
    // ignored here, although it never ran.
    EXPECT_FALSE(graph.canInitialize(&manager));
    busy.completeInitializationForPhase(2);
    EXPECT_TRUE(graph.canInitialize(&manager));
}

TEST(InitializerGraphTest, ACycleIsFatalAndNamesOnlyItsMembers) {
    Manager bystander;
    Chicken chicken;
    Egg egg;
    InitializerGraph graph;
    graph.addInitializer(&bystander, {&egg});
    graph.addInitializer(&chicken, {&egg});
    graph.addInitializer(&egg, {&chicken});

    // The names are mangled type names, hence the trailing E. As [^,]* can't cross a comma, the
    // pattern fails if the bystander, which merely depends on the cycle, is listed before the two.
    EXPECT_DEATH(graph.topologicalSort(), "Detected Circular Dependency: [^,]*ChickenE, [^,]*EggE\n");
}

}  // namespace
}  // namespace engine
