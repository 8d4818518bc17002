#pragma once

#include <string>

#include "game/configData/BaseItem.h"

namespace game {

/// The definition of a power-up: what it costs, how it is presented and which scene object performs it.
class PowerUpItem : public BaseItem {
public:
    /// A power-up's item key is this and its name.
    static inline const std::string POWERUP_DIRECTORY = "items/powerUps/";

    const std::string& getDescription() const { return mDescription; }
    const std::string& getSceneObjectPath() const { return mSceneObjectPath; }
    /// For each activation.
    unsigned getNumberOfUses() const { return mNumberOfUses; }
    unsigned getTokenCost() const { return mTokenCost; }
    /// Whether it is chosen before a level rather than used in it.
    bool isPregamePowerup() const { return mIsPregamePowerup; }

    /// The parameters of the friend selector that asks friends for it.
    const std::string& getMFSStateParamsPath() const { return mMFSStateParamsPath; }
    bool isEarnedFromRequest() const { return !mMFSStateParamsPath.empty(); }
    bool isEarnedFromTweet() const { return mIsEarnedFromTweet; }

    const std::string& getBarDisplayName() const { return mBarDisplayName; }
    const std::string& getBarDescription() const { return mBarDescription; }
    unsigned getDialogDescriptionTextSize() const { return mDialogDescriptionTextSize; }
    bool shouldShowDialogQuantityLabel() const { return mShouldShowDialogQuantityLabel; }

protected:
    void registerSerializedMembers() override;

private:
    std::string mDescription;
    std::string mSceneObjectPath;
    unsigned mNumberOfUses = 0;
    unsigned mTokenCost = 50;
    bool mIsPregamePowerup = false;
    std::string mMFSStateParamsPath;
    bool mIsEarnedFromTweet = false;
    std::string mBarDisplayName;
    std::string mBarDescription;
    unsigned mDialogDescriptionTextSize = 0;
    bool mShouldShowDialogQuantityLabel = true;
};

}  // namespace game
