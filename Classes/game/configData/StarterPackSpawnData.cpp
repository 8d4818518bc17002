/*
 * Decides whether the starter pack may be offered, shows it and keeps count of its views.
 * isEligible changes nothing; spawnDialog records the view, which starts the next pause and may
 * move the player to a later phase. The view count and the last timestamp are the state that is
 * merged between blobs and cleared by reset, while the other members are read-only settings.
 */
#include "game/configData/StarterPackSpawnData.h"

#include <algorithm>

#include "engine/globals/Config.h"
#include "engine/globals/Globals.h"
#include "engine/globals/Navigation.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/paymentsManager/PaymentsManager.h"
#include "engine/utilities/TimeUtilities.h"
#include "game/configData/StarterPackBundleData.h"
#include "game/configData/StarterPackLevelGateData.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/purchases/StarterPackStateParameters.h"

namespace game {
namespace {

using engine::globals;

constexpr char DIALOG_STATE[] = "states/UI/dialogs/starterPack";

bool isWithinLevelGate() {
    const auto& gate = engine::config<StarterPackLevelGateData>(StarterPackSpawnData::LEVEL_GATE_DATA_PATH);
    // The highest unlocked level is taken as not yet completed: with level 6 unlocked, 5 are
    // completed, which passes a gate of 5 to 10, as both ends count.
    const int completed = gameGlobals().getLevelProgressionManager().getHighestUnlockedLevelNumberOfAllCities() - 1;
    return gate.getMinLevelCompletedGate() <= completed && completed <= gate.getMaxLevelCompletedGate();
}

}  // namespace

REGISTER_SERIALIZED_TYPE(StarterPackSpawnData);

void StarterPackSpawnData::registerSerializedMembers() {
    registerReadOnlyMember<&StarterPackSpawnData::mViewCountToPhaseChangeList>("ViewCountToPhaseChangeList");
    registerReadOnlyMember<&StarterPackSpawnData::mPhaseToCooldownInSeconds>("PhaseToCooldownInSeconds");
    registerReadOnlyMember<&StarterPackSpawnData::mMaxViews>("MaxViews");
    registerReadOnlyMember<&StarterPackSpawnData::mStarterPackUniqueId>("StarterPackUniqueId");
    registerMember<&StarterPackSpawnData::mNumTimesViewed>("NumTimesViewed");
    registerMember<&StarterPackSpawnData::mLastViewTimestamp>("LastViewTimestampMilliseconds");
}

bool StarterPackSpawnData::isEligible() const {
    if (engine::config<StarterPackBundleData>(BUNDLE_DATA_PATH).getVaspId().empty()) return false;
    if (!isWithinLevelGate() || isCoolingDown() || mNumTimesViewed >= mMaxViews) return false;
    return globals().getDeviceInfoManager().isOnline() &&
           globals().getPaymentsManager().isPlayerInCohort(engine::PaymentsManager::NON_PAYER_COHORT);
}

std::size_t StarterPackSpawnData::determinePhase() const {
    // Gives the index of the first entry that is not less than the view count, so the list must be
    // in ascending order. With 2 and 5 in it, 0 to 2 views are phase 0, 3 to 5 are phase 1, and 6
    // or more are phase 2.
    return std::ranges::lower_bound(mViewCountToPhaseChangeList, mNumTimesViewed) - mViewCountToPhaseChangeList.begin();
}

bool StarterPackSpawnData::isCoolingDown() const {
    // The list of pauses needs one entry more than the list of phase changes, for the last phase;
    // at() throws if the entry is missing. It is read even before the first view, so the list may
    // not be empty.
    const int cooldown = mPhaseToCooldownInSeconds.at(determinePhase());
    // A timestamp of 0 stands for no view yet, and then there is no pause. The pause includes its
    // last second: at exactly the cooldown's length the offer is still held back.
    return mLastViewTimestamp != 0 &&
           std::cmp_less_equal(engine::TimeUtilities::getSecondsSince(mLastViewTimestamp), cooldown);
}

void StarterPackSpawnData::spawnDialog() {
    ++mNumTimesViewed;
    mLastViewTimestamp = engine::TimeUtilities::getTimestamp();
    // Saved after both changes and before the dialog is pushed, so that the blob already includes
    // this view.
    globals().getBlobStorageManager().saveBlob();

    const auto state =
        engine::pushSceneState(DIALOG_STATE, std::make_shared<StarterPackStateParameters>(mStarterPackUniqueId));
    ENGINE_ASSERT(state, "StarterPack dialog data either does not exist or has been moved.");
}

void StarterPackSpawnData::mergeIn(const Json::Value& blob) {
    StarterPackSpawnData other;
    // If the record cannot be read, both counters stay as they are.
    if (!readRecord(blob, getName(), other)) return;
    // Takes the larger value and not the sum: 3 views here and 5 in the blob give 5. Merging the
    // same blob twice therefore changes nothing, and a merge cannot shorten the pause by bringing
    // back an older timestamp.
    mNumTimesViewed = std::max(mNumTimesViewed, other.mNumTimesViewed);
    mLastViewTimestamp = std::max(mLastViewTimestamp, other.mLastViewTimestamp);
}

void StarterPackSpawnData::reset() {
    mNumTimesViewed = 0;
    mLastViewTimestamp = 0;
}

}  // namespace game
