#pragma once

#include "stage/scene/Node.h"

namespace stage {

/// A node that starts out as large as the view, placed by its lower left corner.
class Layer : public Node {
public:
    Layer();
};

/// A layer filled with one colour: the node's own colour and opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color4 color);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
};

}  // namespace stage
