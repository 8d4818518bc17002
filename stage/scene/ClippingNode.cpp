/*
 * Clips in two passes: the stencil is drawn into the renderer's mask, in this node's space, then
 * the node itself is visited under that mask until it is popped.
 */
#include "stage/scene/ClippingNode.h"

#include "stage/graphics/Renderer.h"

namespace stage {

ClippingNode::ClippingNode(Node* stencil) : mStencil(stencil) {}

void ClippingNode::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible()) return;

    renderer.beginMask(mInverted, mAlphaThreshold);
    if (mStencil) mStencil->visit(renderer, parentToWorld * getTransformToParent());
    renderer.endMask();
    Node::visit(renderer, parentToWorld);
    renderer.popMask();
}

}  // namespace stage
