#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// Makes an item's count look different from the saved one, by replacing its temporary quantity.
class SetItemDisplayOffsetComponent : public engine::SceneComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    int mDisplayOffsetAmount = 0;
    std::string mItemName;
};

}  // namespace game
