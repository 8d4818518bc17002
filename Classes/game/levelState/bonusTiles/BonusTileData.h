#pragma once

#include "engine/serialization/Serialized.h"

namespace game {

/// The pace at which bonus tiles clear their patterns, and the colour that warns of a combination.
class BonusTileData : public engine::Serialized {
public:
    static constexpr char BONUS_TILE_DATA_FILE[] = "gameboard/bonusTileData";

    float getBonusLineInitialDelay() const { return mBonusLineInitialDelay; }
    /// This and the next are seconds for each cell of distance from the bonus tile.
    float getBonusLineDistanceDelay() const { return mBonusLineDistanceDelay; }
    float getBonusLettersDistanceDelay() const { return mBonusLettersDistanceDelay; }
    /// Never white, which is what a selected bonus tile is warned with.
    stage::Color3 getBonusComboColor() const { return mBonusComboColor; }

protected:
    void registerSerializedMembers() override;

private:
    float mBonusLineInitialDelay = 0.0f;
    float mBonusLineDistanceDelay = 0.0f;
    stage::Color3 mBonusComboColor = stage::BLACK;
    float mBonusLettersDistanceDelay = 0.0f;
};

}  // namespace game
