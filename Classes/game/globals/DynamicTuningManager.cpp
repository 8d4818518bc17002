/*
 * Keeps a whole-number skill rating, moves it when a level ends, and turns it into a position in
 * the configured list of letter distributions. The lookup reads the rating through getRating, so
 * outside the experiment it uses the neutral rating, although updateRating goes on changing the
 * stored one. The rating is registered with the blob storage, yet starts from neutral at each
 * launch.
 */
#include "game/globals/DynamicTuningManager.h"

#include <algorithm>
#include <utility>

#include "engine/globals/Config.h"
#include "engine/globals/ExperimentManager.h"
#include "engine/globals/Globals.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "game/configData/DynamicTuningData.h"

namespace game {

REGISTER_SERIALIZED_TYPE(DynamicTuningManager);

void DynamicTuningManager::registerSerializedMembers() { registerMember<&DynamicTuningManager::mRating>("Rating"); }

void DynamicTuningManager::setupInitializationPhases(engine::InitializationManagerComponent* component) {
    registerPhase(component, engine::initializationPhases::LoadLocalBlob, &DynamicTuningManager::initialize,
                  engine::globals().getBlobStorageManager());
}

void DynamicTuningManager::initialize() {
    engine::globals().getBlobStorageManager().registerSerializedObject(BLOB_KEY, this);
    connectToBlobConflictManagerSignals();
    // Every launch is a fresh start; the saved rating matters only to another device's merge.
    reset();
    completeInitializationForPhase(engine::initializationPhases::LoadLocalBlob);
}

const DynamicTuningData& DynamicTuningManager::getDynamicTuningData() {
    return engine::config<DynamicTuningData>(DynamicTuningData::CONFIG_KEY);
}

int DynamicTuningManager::getRating() const {
    const bool isTuning = engine::globals().getExperiment().isEnabled(engine::experiments::MACHINE_LEARNING_1);
    return isTuning ? mRating : getDynamicTuningData().getNeutralSkillRating();
}

void DynamicTuningManager::updateRating(bool won, unsigned par, unsigned attempts, bool levelAlreadyBeaten) {
    if (levelAlreadyBeaten) return;
    // With a par of 5, a win on attempt 3 adds 2, and a win on attempt 5 or later adds nothing.
    // With a decrease limit of 3, losses on attempts 6, 7 and 8 cost 1 each, and later ones cost
    // nothing. Comparing first keeps the unsigned subtractions from wrapping around.
    if (won && attempts < par) {
        mRating += static_cast<int>(par - attempts);
    } else if (!won && attempts > par &&
               std::cmp_less_equal(attempts - par, getDynamicTuningData().getSkillDecreaseLimit())) {
        --mRating;
    }
    LOG(Trace) << "Skill Rating " << mRating;
}

int DynamicTuningManager::skillRangeToDistributionListIndex() const {
    const DynamicTuningData& data = getDynamicTuningData();
    const std::int64_t range = data.getSkillRange();
    // Adding half the range rounds a positive rating to the nearest band: with a range of 10, 14
    // gives band 1 and 15 gives band 2. The range must not be zero.
    const std::int64_t band = std::clamp<std::int64_t>((getRating() + range / 2) / range,
                                                       data.getMinDistributionIndex(), data.getMaxDistributionIndex());
    // The offset is added after clamping, so the limits apply to bands, not list positions. Limits
    // of -2 and 2 with an offset of 2 would give positions 0 to 4.
    return static_cast<int>(band) + data.getDistributionOffset();
}

const std::vector<int>& DynamicTuningManager::getLetterDistributionForRating() const {
    const int index = skillRangeToDistributionListIndex();
    LOG(Trace) << "Bag Position " << index;
    // The index is not checked here, so the configured limits and offset must keep it within the
    // list.
    return getDynamicTuningData().getDistributionList()[index]->getDistribution();
}

void DynamicTuningManager::mergeIn(const Json::Value& blob) {
    DynamicTuningManager other;
    if (readRecord(blob, BLOB_KEY, other)) mRating = std::max(mRating, other.getRating());
}

void DynamicTuningManager::reset() { mRating = getDynamicTuningData().getNeutralSkillRating(); }

}  // namespace game
