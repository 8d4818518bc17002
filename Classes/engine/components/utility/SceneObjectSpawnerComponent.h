#pragma once

#include <optional>
#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// Builds objects from scene files on a message. Other messages say where they go, and hold for every later spawn.
class SceneObjectSpawnerComponent : public SceneComponent {
public:
    static constexpr char SPAWN_MESSAGE[] = "Spawn";
    static constexpr char SET_PARENT_TO_OWNER_MESSAGE[] = "SetParentToOwner";
    static constexpr char SET_PARENT_TO_ROOT_MESSAGE[] = "SetParentToRoot";
    static constexpr char SET_PARENT_TO_LAYER_MESSAGE[] = "SetParentToLayer";
    static constexpr char SET_POSITION_ABSOLUTE_MESSAGE[] = "SetPositionAbsolute";
    static constexpr char SET_POSITION_RELATIVE_MESSAGE[] = "SetPositionRelative";
    static constexpr char SET_POSITION_PERCENTAGE_MESSAGE[] = "SetPositionPercentage";
    static constexpr char SET_ROTATION_MESSAGE[] = "SetRotation";
    static constexpr char SET_SCALE_MESSAGE[] = "SetScale";
    static constexpr char SET_Z_ORDER_MESSAGE[] = "SetZOrder";

    void spawn(const std::string& sceneName);

    void setParentToOwner() { mParentType = ParentType::Owner; }
    void setParentToRoot() { mParentType = ParentType::Root; }
    void setParentToLayer(const std::string& layerName);

    /// A point of the world.
    void setPositionAbsolute(float x, float y);
    /// An offset from the parent's origin; in a layer, from the owner.
    void setPositionRelative(float x, float y);
    /// A point of the world, in fractions of the visible size.
    void setPositionPercentage(float x, float y);

    void setRotation(float degrees) { mRotation = degrees; }
    void setScale(float x, float y) { mScale = {x, y}; }
    void setZOrder(int zOrder) { mZOrder = zOrder; }

protected:
    void onInitialize() override;

private:
    enum class ParentType { Owner, Root, Layer };

    stage::Node* findParent() const;
    stage::Vec2 positionIn(const stage::Node& parent) const;

    ParentType mParentType = ParentType::Owner;
    std::string mLayerName;
    bool mIsPositionAbsolute = false;
    stage::Vec2 mPosition;
    stage::Vec2 mScale{1.0f, 1.0f};
    std::optional<float> mRotation;
    int mZOrder = 0;
};

}  // namespace engine
