#pragma once

#include <string>

#include "engine/utilities/conditionals/BaseSerializedConditional.h"

namespace engine {

/// Met while the player has more than a number of an item, counting temporary ones.
class InventoryConditional : public BaseSerializedConditional {
protected:
    void registerSerializedMembers() override;
    bool checkCondition() override;

private:
    std::string mItemName;
    int mIsMoreThan = 0;
};

}  // namespace engine
