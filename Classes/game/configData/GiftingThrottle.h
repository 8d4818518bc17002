#pragma once

#include "engine/serialization/Serialized.h"

namespace game {

/// How often the gifting dialog may appear.
class GiftingThrottle : public engine::Serialized {
public:
    /// 0 means never.
    int getSurfacingTimesPerDay() const { return mSurfacingTimesPerDay; }

protected:
    void registerSerializedMembers() override;

private:
    int mSurfacingTimesPerDay = 1;
};

}  // namespace game
