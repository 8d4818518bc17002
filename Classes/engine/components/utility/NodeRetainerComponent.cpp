#include "engine/components/utility/NodeRetainerComponent.h"

#include <algorithm>

namespace engine {

REGISTER_SERIALIZED_TYPE(NodeRetainerComponent);

NodeRetainerComponent::~NodeRetainerComponent() {
    for (const auto& node : mNodes) node->keepUntilFrameEnd();
}

void NodeRetainerComponent::retainNode(stage::Node* node) {
    if (!isNodeRetained(node)) mNodes.emplace_back(node);
}

void NodeRetainerComponent::autoReleaseNode(stage::Node* node) {
    if (!isNodeRetained(node)) return;
    node->keepUntilFrameEnd();
    releaseNode(node);
}

bool NodeRetainerComponent::isNodeRetained(const stage::Node* node) const {
    return std::ranges::find(mNodes, node, &stage::Ref<stage::Node>::get) != mNodes.end();
}

}  // namespace engine
