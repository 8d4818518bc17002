#pragma once

#include <vector>

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/Digraph.h"

namespace engine {

/// Which managers wait for which in one phase of start-up.
class InitializerGraph {
public:
    /// The dependencies join the graph too, whether or not they add themselves.
    void addInitializer(BaseGlobal* manager, const std::vector<BaseGlobal*>& dependencies);

    /// Whether all of the manager's dependencies have completed this phase.
    bool canInitialize(BaseGlobal* manager) const;

    /// Every manager after its dependencies. A cycle is fatal.
    std::vector<BaseGlobal*> topologicalSort() const;

    int getInitializationPhase() const { return mInitializationPhase; }
    void setInitializationPhase(int phase) { mInitializationPhase = phase; }

    void log() const { mDigraph.log(); }

private:
    using Graph = Digraph<BaseGlobal*, BaseGlobal::CreationOrder>;

    void assertNoCycles() const;

    Graph mDigraph;
    Graph::NodeSet mNodes;
    int mInitializationPhase = 0;
};

}  // namespace engine
