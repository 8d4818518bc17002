#pragma once

#include "engine/serialization/Serialized.h"

namespace engine {

/// How often a tweet can fill the bonus meter, and by how many units.
class TwitterPowerUpConfigData : public Serialized {
public:
    int getCooldownSeconds() const { return mCooldownSeconds; }
    int getBonusGrant() const { return mBonusGrant; }

protected:
    void registerSerializedMembers() override;

private:
    int mCooldownSeconds = 0;
    int mBonusGrant = 0;
};

}  // namespace engine
