#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace game {

class ResourceItem;

/// Follows, while its owner is in the scene, whether a resource is regenerating or full.
class BaseItemRegenerationComponent : public engine::SceneComponent {
protected:
    /// One of the two also runs on entering the scene.
    virtual void onRegenerationStarted(double secondsRemaining) = 0;
    virtual void onMaxRegenerationQuantityReached() = 0;

    const std::string& getItemName() const { return mItemName; }

    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    /// Null for an unknown item.
    const ResourceItem* findResource() const;

    std::string mItemName;
};

}  // namespace game
