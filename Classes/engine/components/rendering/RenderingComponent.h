#pragma once

#include <cstdint>

#include "engine/componentsCore/EngineComponentBuilder.h"
#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// The base of the components that draw: each owns one node, which is a child of the owner while it is enabled.
///
/// Colour channels and opacities given as floats run from 0 to 1.
class RenderingComponent : public SceneComponent {
public:
    /// Truncates, and wraps round above 1.
    static std::uint8_t toChannel(float fraction);
    static stage::Color3 toColor(float red, float green, float blue);

    /// The node that is added to the owner; null until it has been made.
    virtual stage::Node* getContentRoot() const = 0;

    virtual void setScale(float scale) { getContentRoot()->setScale(scale); }
    virtual float getScale() const { return getContentRoot()->getScale(); }

    void setOpacity(float opacity) { setOpacityChannel(toChannel(opacity)); }
    void opacityTo(float opacity, float duration);

protected:
    void onRegisterSerializedMembers() override;
    void onEnabled() override;
    void onDisabled() override;

    void registerScaleMessage();
    void registerOpacityMessages();

    /// "Anchor", and "Color" with "Opacity", go straight to the node.
    void registerAnchorMember();
    void registerTintMembers();

private:
    void setAnchor(stage::Vec2 anchor) { getContentRoot()->setAnchorPoint(anchor); }
    void setTint(stage::Color3 color) { getContentRoot()->setColor(color); }
    void setOpacityChannel(std::uint8_t opacity) { getContentRoot()->setOpacity(opacity); }

    int mZOrder = -1;  ///< Behind the owner's children.
};

/// Makes a component around a node that exists already.
template <typename Component, typename NodeType>
class RenderingComponentBuilder : public IEngineComponentBuilder {
public:
    explicit RenderingComponentBuilder(NodeType* node) : mNode(node) {}

    std::unique_ptr<EngineComponent> build() const override { return std::make_unique<Component>(mNode.get()); }

private:
    stage::Ref<NodeType> mNode;
};

}  // namespace engine
