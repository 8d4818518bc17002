#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace stage {
struct Slot;
}

namespace engine {

/// Gives its owner the position, rotation, scale and colour of one slot of a skeleton, every frame.
class FollowSpineSlotComponent : public SceneComponent {
public:
    /// Following ends when the object loses its skeleton.
    void setObjectToFollow(SceneObject* object);

    void setRotationOverride(float degrees) { mRotationOverride = degrees; }
    void setRotationOverrideEnabled(bool enabled) { mIsRotationOverrideEnabled = enabled; }

    void snapToBone();
    void update(float /*seconds*/) { snapToBone(); }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    const stage::Slot* findSlot() const;
    stage::Vec2 getBonePosition() const;
    void onSpineObjectComponentRemoved(EngineComponent* component);

    WeakPtr<SceneObject> mObjectToFollow;  ///< The owner when content names none.
    std::string mSlotName;
    bool mFollowPosition = true;
    bool mFollowRotation = true;
    bool mFollowScale = true;
    bool mFollowColor = true;

    const stage::Slot* mSlot = nullptr;
    float mRotationOverride = 0.0f;
    bool mIsRotationOverrideEnabled = false;
};

}  // namespace engine
