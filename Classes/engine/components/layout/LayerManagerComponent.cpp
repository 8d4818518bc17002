/*
 * Builds a tree of named layers under one root node, which is attached to the scene root on
 * initialization. Every add goes through `addLayer`, which links the node to its parent and
 * records its name. Movable layers also have their names listed, and moving or panning walks that
 * list.
 */
#include "engine/components/layout/LayerManagerComponent.h"

#include "stage/actions/Actions.h"

namespace engine {
namespace {

// Siblings with a lower z-order are drawn behind the layers.
constexpr int LAYER_ROOT_Z_ORDER = 9999;

}  // namespace

REGISTER_SERIALIZED_TYPE(LayerManagerComponent);

void LayerManagerComponent::onInitialize() {
    SceneObject* const root = getSceneRoot();
    ENGINE_ASSERT(root, "A LayerManagerComponent belongs on the root of a scene state");
    // The layer root exists from construction, so layers can be added before this attaches it.
    root->addChild(mLayerRoot, LAYER_ROOT_Z_ORDER);
}

stage::Node* LayerManagerComponent::getLayer(const std::string& name) const {
    if (const auto layer = mLayers.find(name); layer != mLayers.end()) return layer->second;
    LOG(Trace) << "Could not find layer " << name;
    return nullptr;
}

bool LayerManagerComponent::addLayer(const std::string& name, stage::Node* layer, int zOrder, stage::Node* parent) {
    // An unknown parent name arrives here as null, so a parent layer has to be added before its
    // children.
    if (!parent) return false;
    parent->addChild(layer, zOrder);
    mLayers.emplace(name, layer);
    return true;
}

void LayerManagerComponent::addStaticLayer(const std::string& name, stage::Node* layer, int zOrder) {
    addLayer(name, layer, zOrder, mLayerRoot);
}

void LayerManagerComponent::addStaticLayer(const std::string& name, stage::Node* layer, int zOrder,
                                           const std::string& parentLayerName) {
    addLayer(name, layer, zOrder, getLayer(parentLayerName));
}

void LayerManagerComponent::addMovableLayer(const std::string& name, stage::Node* layer, int zOrder) {
    addStaticLayer(name, layer, zOrder);
    // Recorded unconditionally, because the layer root is a parent that always exists.
    mMovableLayerNames.push_back(name);
}

void LayerManagerComponent::addMovableLayer(const std::string& name, stage::Node* layer, int zOrder,
                                            const std::string& parentLayerName) {
    // The name is listed only after a successful add; the loops below use `getLayer` without a
    // null check and depend on that.
    if (addLayer(name, layer, zOrder, getLayer(parentLayerName))) mMovableLayerNames.push_back(name);
}

void LayerManagerComponent::moveAllLayers(stage::Vec2 offset) {
    for (const std::string& name : mMovableLayerNames) {
        stage::Node* const layer = getLayer(name);
        // Offsets accumulate: two calls with (5, 0) move a layer by 10.
        layer->setPosition(layer->getPosition() + offset);
    }
}

void LayerManagerComponent::panAllLayers(float duration, stage::Vec2 offset) {
    using namespace stage::actions;
    // Each layer gets its own action, and the call returns while the movement is still to run.
    for (const std::string& name : mMovableLayerNames)
        getLayer(name)->runAction(easeSineInOut(moveBy(duration, offset)));
}

}  // namespace engine
