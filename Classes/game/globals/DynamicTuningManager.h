#pragma once

#include <vector>

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/blobConflictManager/BaseMergeableMembers.h"
#include "engine/serialization/Serialized.h"

namespace game {

class DynamicTuningData;

/// Rates the player's skill by attempts against par, and picks the letter distribution that suits it.
/// Outside its experiment every player counts as neutral.
class DynamicTuningManager : public engine::Serialized, public engine::BaseGlobal, public engine::BaseMergeableMembers {
public:
    static constexpr char BLOB_KEY[] = "DynamicTuningManager";

    void setupInitializationPhases(engine::InitializationManagerComponent* component) override;

    static const DynamicTuningData& getDynamicTuningData();

    int getRating() const;
    void setRating(int rating) { mRating = rating; }
    /// For the end of a level; `attempts` includes the one just played.
    void updateRating(bool won, unsigned par, unsigned attempts, bool levelAlreadyBeaten);

    int skillRangeToDistributionListIndex() const;
    /// The weights of A to Z.
    const std::vector<int>& getLetterDistributionForRating() const;

    /// Keeps the higher rating.
    void mergeIn(const Json::Value& blob) override;
    void reset() override;

protected:
    void registerSerializedMembers() override;

private:
    void initialize();

    int mRating = 0;
};

}  // namespace game
