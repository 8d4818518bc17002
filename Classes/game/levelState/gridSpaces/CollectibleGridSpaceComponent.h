#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"
#include "engine/serialization/SerializedValues.h"

namespace game {

/// Something to collect from a cell. Each letter tile that is cleared there takes one of its uses.
class CollectibleGridSpaceComponent : public engine::BaseTriggerComponent {
public:
    int getNumberOfUsesToCollect() const { return mUsesLeft; }
    /// Tints the object by the uses left.
    void tileColorHACK();
    void removeFromOwner() { getOwner()->removeComponent(this); }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void onClear();
    void collectOneUse();

    int mUsesLeft = 1;
    engine::WeakPtr<engine::SceneObject> mCollectObject;
    /// By the uses left before a clear: the triggers that send the fly-up on its way.
    std::map<std::string, std::unique_ptr<engine::SerializedMessageTriggers>> mNumToCollectToTriggersMap;
};

}  // namespace game
