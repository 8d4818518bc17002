#pragma once

#include <set>
#include <string>

#include "engine/serialization/Serialized.h"

namespace game {

/// What can be known of a level without loading it. A level's record is one of the game-mode descriptions.
class LevelMetaData : public engine::Serialized {
public:
    /// The goal, in one line.
    virtual std::string getDescription() const;
    /// The text by which other records refer to the game mode.
    virtual std::string getGameModeName() const;

    /// Takes the bare name, such as "HammerPowerUp".
    bool isPowerUpDisabled(const std::string& powerUp) const { return mDisabledPowerUps.contains(powerUp); }

protected:
    void registerSerializedMembers() override;

private:
    std::set<std::string> mDisabledPowerUps;
};

}  // namespace game
