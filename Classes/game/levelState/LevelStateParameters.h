#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scenesCore/ISceneStateParameters.h"

// What a level and its dialogs are told when they are pushed. Only code builds these.

namespace game {

class BaseLoseEndConditionDialogData;
class LevelStatusManagerComponent;
class PowerUpItem;

/// The power-ups that the player picked before the level, as the paths of their scene objects.
class LevelStartStateParameters : public engine::ISceneStateParameters {
public:
    void addPowerUp(const std::string& path) { mPowerUpPaths.push_back(path); }

    /// Removes one entry of that path, if there is any.
    void removePowerUp(const std::string& path) {
        const auto entry = std::ranges::find(mPowerUpPaths, path);
        if (entry != mPowerUpPaths.end()) mPowerUpPaths.erase(entry);
    }

    const std::vector<std::string>& getAllPowerUpPaths() const { return mPowerUpPaths; }

private:
    std::vector<std::string> mPowerUpPaths;
};

/// The level that the settings menu was opened over.
class LevelSettingsStateParameters : public engine::ISceneStateParameters {
public:
    explicit LevelSettingsStateParameters(LevelStatusManagerComponent* levelStatus) : mLevelStatus(levelStatus) {}

    LevelStatusManagerComponent* getLevelStatusManager() const { return mLevelStatus; }
    void setLevelStatusManager(LevelStatusManagerComponent* levelStatus) { mLevelStatus = levelStatus; }

private:
    LevelStatusManagerComponent* mLevelStatus;
};

/// The offer that a losing player is made. The game mode lets go of it as soon as the player answers, while the dialog
/// still needs it, so the two share it.
class LoseEndConditionStateParameters : public engine::ISceneStateParameters {
public:
    explicit LoseEndConditionStateParameters(std::shared_ptr<BaseLoseEndConditionDialogData> dialogData)
        : mDialogData(std::move(dialogData)) {}

    const std::shared_ptr<BaseLoseEndConditionDialogData>& getDialogData() const { return mDialogData; }

private:
    std::shared_ptr<BaseLoseEndConditionDialogData> mDialogData;
};

/// The power-up on sale, and whether the level has yet to start.
class PurchasePowerUpDialogStateParameters : public engine::ISceneStateParameters {
public:
    PurchasePowerUpDialogStateParameters(const PowerUpItem* powerUp, bool isPregame)
        : mPowerUp(powerUp), mIsPregame(isPregame) {}

    const PowerUpItem* getPowerUp() const { return mPowerUp; }
    void setPowerUp(const PowerUpItem* powerUp) { mPowerUp = powerUp; }
    bool isPregame() const { return mIsPregame; }

private:
    const PowerUpItem* mPowerUp;
    bool mIsPregame;
};

}  // namespace game
