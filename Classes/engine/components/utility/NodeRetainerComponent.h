#pragma once

#include <vector>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// Keeps nodes alive, each at most once, for code that needs them after they have left the tree.
class NodeRetainerComponent : public SceneComponent {
public:
    ~NodeRetainerComponent() override;

    void retainNode(stage::Node* node);
    void releaseNode(stage::Node* node) { std::erase(mNodes, node); }
    /// Lets go at the end of the frame.
    void autoReleaseNode(stage::Node* node);
    bool isNodeRetained(const stage::Node* node) const;

private:
    std::vector<stage::Ref<stage::Node>> mNodes;
};

}  // namespace engine
