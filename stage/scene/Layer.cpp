/*
 * A layer copies the view's size once, when constructed: it does not follow later changes, and is
 * empty if made before the view. A colour layer fills its current content size with one quad.
 */
#include "stage/scene/Layer.h"

#include "stage/graphics/Renderer.h"
#include "stage/scene/Director.h"

namespace stage {

Layer::Layer() { Node::setContentSize(Director::getInstance().getVisibleSize()); }

ColorLayer::ColorLayer(Color4 color) {
    setColor(color.rgb());
    setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld) {
    renderer.draw(makeQuad(toWorld, {{}, getContentSize()}, WHOLE_TEXTURE, getDisplayedColor()), {});
}

}  // namespace stage
