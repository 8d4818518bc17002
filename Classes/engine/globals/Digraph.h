#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/utilities/Logger.h"
#include "engine/utilities/TypeName.h"

namespace engine {

/// A directed graph over pointers, kept as each node's list of successors.
template <class Node, class Order = std::less<Node>>
class Digraph {
public:
    using NodeSet = std::set<Node, Order>;

    void addEdge(Node from, Node to) { mSuccessors[from].push_back(to); }

    /// In the order of their addition; empty for an unknown node.
    const std::vector<Node>& getSuccessors(Node node) const {
        static const std::vector<Node> NONE;
        const auto entry = mSuccessors.find(node);
        return entry == mSuccessors.end() ? NONE : entry->second;
    }

    /// The largest groups of nodes that can all reach one another. A group of two or more is a cycle.
    std::vector<NodeSet> getStronglyConnectedComponents() const {
        Search search;
        for (const auto& entry : mSuccessors) {
            if (!search.indices.contains(entry.first)) {
                connect(entry.first, search);
            }
        }
        return search.components;
    }

    void log() const {
        for (const auto& entry : mSuccessors) {
            LOG(Trace) << "Node: " << runTimeTypeName(typeid(*entry.first));
            LOG(Trace) << "Connections:";
            for (const Node successor : entry.second) {
                LOG(Trace) << runTimeTypeName(typeid(*successor));
            }
        }
    }

private:
    struct Search {
        std::map<Node, std::size_t, Order> indices;
        std::vector<Node> stack;
        std::vector<NodeSet> components;
    };

    /// Returns the node's low-link: the lowest index that it reaches among the nodes on the stack.
    std::size_t connect(Node node, Search& search) const {
        const std::size_t index = search.indices.size();
        search.indices[node] = index;
        search.stack.push_back(node);

        std::size_t lowLink = index;
        for (const Node successor : getSuccessors(node)) {
            if (!search.indices.contains(successor)) {
                lowLink = std::min(lowLink, connect(successor, search));
            } else if (std::ranges::find(search.stack, successor) != search.stack.end()) {
                lowLink = std::min(lowLink, search.indices[successor]);
            }
        }

        if (lowLink == index) {
            const auto first = std::ranges::find(search.stack, node);
            search.components.emplace_back(first, search.stack.end());
            search.stack.erase(first, search.stack.end());
        }
        return lowLink;
    }

    std::map<Node, std::vector<Node>, Order> mSuccessors;
};

}  // namespace engine
