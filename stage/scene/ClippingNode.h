#pragma once

#include "stage/scene/Node.h"

namespace stage {

/// Shows its children only where a stencil, any node placed in this node's space, would draw.
/// Clipping nodes nest, and affect drawing only.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Node* stencil);

    Node* getStencil() const { return mStencil; }

    /// Shows the children everywhere but on the stencil.
    void setInverted(bool inverted) { mInverted = inverted; }

    /// Only stencil pixels more opaque than this (0 to 1) count. Without a threshold, whole quads count.
    void setAlphaThreshold(float threshold) { mAlphaThreshold = threshold; }

    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    Ref<Node> mStencil;
    std::optional<float> mAlphaThreshold;
    bool mInverted = false;
};

}  // namespace stage
