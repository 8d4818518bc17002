#pragma once

#include <memory>
#include <vector>

#include "game/configData/ItemGrantData.h"

namespace game {

/// The grants of the days of a login streak.
class ItemGrantTable : public engine::Serialized {
public:
    bool empty() const { return mGrants.empty(); }
    /// Days count from 0. After its last entry the table runs on from "RepeatDay".
    const ItemGrantData& getGrantForDay(int day) const;

protected:
    void registerSerializedMembers() override;

private:
    std::vector<std::unique_ptr<ItemGrantData>> mGrants;
    int mRepeatDay = 0;
};

}  // namespace game
