#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// Keeps named layers in front of a state's other content, and moves the movable ones together. It sits on the root.
class LayerManagerComponent : public SceneComponent {
public:
    stage::Node* getLayerRoot() const { return mLayerRoot; }

    /// Null, with a log line, for an unknown name.
    stage::Node* getLayer(const std::string& name) const;

    /// A name keeps its first layer. With an unknown parent nothing is added.
    void addStaticLayer(const std::string& name, stage::Node* layer, int zOrder);
    void addStaticLayer(const std::string& name, stage::Node* layer, int zOrder, const std::string& parentLayerName);
    void addMovableLayer(const std::string& name, stage::Node* layer, int zOrder);
    void addMovableLayer(const std::string& name, stage::Node* layer, int zOrder, const std::string& parentLayerName);

    void moveAllLayers(stage::Vec2 offset);
    void panAllLayers(float duration, stage::Vec2 offset);

protected:
    void onInitialize() override;

private:
    bool addLayer(const std::string& name, stage::Node* layer, int zOrder, stage::Node* parent);

    stage::Ref<stage::Node> mLayerRoot = stage::makeRef<stage::Node>();
    std::map<std::string, stage::Ref<stage::Node>> mLayers;
    std::vector<std::string> mMovableLayerNames;
};

}  // namespace engine
