#pragma once

#include "engine/serialization/Serialized.h"

namespace engine {

/// How often a tweet can earn a life.
class TwitterOutOfLivesConfigData : public Serialized {
public:
    int getCooldownSeconds() const { return mCooldownSeconds; }

protected:
    void registerSerializedMembers() override;

private:
    int mCooldownSeconds = 0;
};

}  // namespace engine
