#pragma once

#include "engine/scenesCore/ISceneStateParameters.h"

namespace game {

/// Tells a city's map how the player came to it.
class ProgressionMapComponentStateParameters : public engine::ISceneStateParameters {
public:
    explicit ProgressionMapComponentStateParameters(bool canAutoStartNextLevel = false, bool isFromLevel = false)
        : mCanAutoStartNextLevel(canAutoStartNextLevel), mIsFromLevel(isFromLevel) {}

    /// Whether the map may open the next level's dialog by itself.
    bool getCanAutoStartNextLevel() const { return mCanAutoStartNextLevel; }
    void setCanAutoStartNextLevel(bool canAutoStart) { mCanAutoStartNextLevel = canAutoStart; }
    bool isReturnFromLevelLostDialog() const { return mIsReturnFromLevelLostDialog; }
    bool isFromLevel() const { return mIsFromLevel; }

protected:
    void registerSerializedMembers() override;

private:
    bool mCanAutoStartNextLevel;
    bool mIsReturnFromLevelLostDialog = false;
    bool mIsFromLevel;
};

}  // namespace game
