/*
 * Picks the node that draws an object by asking its rendering components in a fixed order and
 * passing on the first content root that is not null.
 */
#include "engine/components/rendering/DisplayNodes.h"

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/rendering/SlicedSpriteComponent.h"
#include "engine/components/rendering/SpriteComponent.h"

namespace engine {
namespace {

template <typename Component>
stage::Node* nodeOf(const SceneObject& object) {
    const auto* const component = object.getComponent<Component>();
    // A component whose node has not been made yet counts as absent, so the search moves on.
    return component ? component->getContentRoot() : nullptr;
}

}  // namespace

stage::Node* findImageNode(const SceneObject& object) {
    stage::Node* const sprite = nodeOf<SpriteComponent>(object);
    return sprite ? sprite : nodeOf<SlicedSpriteComponent>(object);
}

stage::Node* findDisplayNode(const SceneObject& object) {
    stage::Node* const image = findImageNode(object);
    return image ? image : nodeOf<LabelComponent>(object);
}

}  // namespace engine
