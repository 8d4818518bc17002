#pragma once

#include <string>
#include <vector>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace game {

/// Shows how many uses its cell's collectible has left. The tiles hide the cell, so the badge lies above them.
class CollectibleBadgeComponent : public engine::BaseTriggerComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;

private:
    int getUsesLeft() const;
    void showBadge();
    void onClear();

    std::vector<std::string> mBadgePaths;  ///< For one use, for two, and so on. The last also stands for more.
    engine::MessageTriggers mUseTakenTriggers;
    engine::WeakPtr<engine::SceneObject> mBadge;
    int mUsesShown = 0;
};

}  // namespace game
