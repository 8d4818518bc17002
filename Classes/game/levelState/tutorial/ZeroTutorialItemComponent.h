#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// Shows an item's count as zero, so that a tutorial can teach buying it, until the count changes or the level ends.
class ZeroTutorialItemComponent : public engine::SceneComponent {
public:
    void tryRefund();

protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    std::string mItemName;
    int mOffset = 0;
    bool mIsRefunded = false;
};

}  // namespace game
