#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/globals/blobConflictManager/BaseMergeableMembers.h"
#include "engine/globals/dialogManager/IDialogSpawnData.h"

namespace game {

/// Decides when a player who has never paid is offered the starter pack. The pauses grow with the views.
class StarterPackSpawnData : public engine::IDialogSpawnData, public engine::BaseMergeableMembers {
public:
    static constexpr char BUNDLE_DATA_PATH[] = "dialogs/starterPackData/bundleData/starterPackBundleData";
    static constexpr char LEVEL_GATE_DATA_PATH[] = "dialogs/starterPackData/levelGateData/starterPackLevelGateData";

    bool isEligible() const override;
    void spawnDialog() override;
    bool shouldRegisterSerializedObject() const override { return true; }

    void mergeIn(const Json::Value& blob) override;
    /// Views on this device count for another account too.
    void replaceWith(const Json::Value& blob) override { mergeIn(blob); }
    void reset() override;

protected:
    void registerSerializedMembers() override;

private:
    std::size_t determinePhase() const;
    bool isCoolingDown() const;

    std::vector<int> mViewCountToPhaseChangeList;  ///< The view count that ends each phase but the last.
    std::vector<int> mPhaseToCooldownInSeconds;
    int mMaxViews = 0;
    std::string mStarterPackUniqueId;

    int mNumTimesViewed = 0;
    std::uint32_t mLastViewTimestamp = 0;  ///< In seconds, whatever its key says.
};

}  // namespace game
