#pragma once

#include <string>

#include "engine/scenesCore/ISceneStateParameters.h"

namespace game {

/// Tells the level start dialog which level it is about, and whether a map lies under it.
class LevelStartDialogStateParameters : public engine::ISceneStateParameters {
public:
    LevelStartDialogStateParameters() = default;
    LevelStartDialogStateParameters(std::string levelFileName, bool wasPushedFromMapState);

    /// The title, such as "Level 3". Empty when the parameters were read from data.
    const std::string& getLevelName() const { return mLevelName; }

    /// Such as "states/levels/paris/3".
    const std::string& getLevelFileName() const { return mLevelFileName; }
    void setLevelFileName(std::string name);

    bool wasPushedFromMapState() const { return mWasPushedFromMapState; }

protected:
    void registerSerializedMembers() override;

private:
    std::string mLevelName;
    std::string mLevelFileName;
    bool mWasPushedFromMapState = true;
};

}  // namespace game
