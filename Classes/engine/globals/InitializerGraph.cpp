/*
 * Orders the managers of one phase by their dependencies. Edges run from a manager to what it
 * needs, so a node's successors are its dependencies, both for sorting and for `canInitialize`.
 */
#include "engine/globals/InitializerGraph.h"

#include <algorithm>

#include "engine/utilities/StringUtilities.h"

namespace engine {

void InitializerGraph::addInitializer(BaseGlobal* manager, const std::vector<BaseGlobal*>& dependencies) {
    mNodes.insert(manager);
    for (BaseGlobal* dependency : dependencies) {
        mNodes.insert(dependency);
        mDigraph.addEdge(manager, dependency);
    }
}

bool InitializerGraph::canInitialize(BaseGlobal* manager) const {
    // True for a manager without dependencies. The sort alone is not enough, because a dependency
    // that was started earlier may not have completed yet.
    return std::ranges::all_of(mDigraph.getSuccessors(manager), [this](const BaseGlobal* dependency) {
        return dependency->isInitializedForPhase(mInitializationPhase);
    });
}

// First in, first out, so short chains of dependencies start before long ones. The dialog manager
// relies on that to register its records before the saved game closes its doors.
std::vector<BaseGlobal*> InitializerGraph::topologicalSort() const {
    // Managers in a cycle would never become ready, and the loop below would leave them out
    // without a word.
    assertNoCycles();

    std::vector<BaseGlobal*> order;
    Graph::NodeSet visited;
    const auto isVisited = [&](BaseGlobal* node) { return visited.contains(node); };
    const auto queueReadyNodes = [&] {
        for (BaseGlobal* node : mNodes) {
            if (std::ranges::find(order, node) == order.end() &&
                std::ranges::all_of(mDigraph.getSuccessors(node), isVisited)) {
                order.push_back(node);
            }
        }
    };

    // If A needs B, B needs C, and D needs nothing, this first pass queues C and D. Visiting C
    // then adds B, and visiting B adds A: C, D, B, A.
    queueReadyNodes();
    for (std::size_t next = 0; next < order.size(); ++next) {
        visited.insert(order[next]);
        queueReadyNodes();
    }
    return order;
}

void InitializerGraph::assertNoCycles() const {
    for (const Graph::NodeSet& component : mDigraph.getStronglyConnectedComponents()) {
        if (component.size() > 1) {
            std::vector<std::string> names;
            for (const BaseGlobal* manager : component) {
                names.push_back(runTimeTypeName(typeid(*manager)));
            }
            ENGINE_ASSERT(false, "Detected Circular Dependency: " + StringUtilities::join(names, ", "));
        }
    }
}

}  // namespace engine
