/*
 * Chooses friends for the gifting dialog and sends them gifts, with two throttles: one on how
 * often the dialog appears, one on how often the same friend is shown. A dialog's path is
 * `shouldSurfaceDialog`, then `selectFriendIDsForGifting`, which fills `mFriendList`, then the
 * send methods, which read their recipients from that list. One request runs at a time, guarded by
 * `mIsRequestPending`. The times of both throttles belong to the saved game, while the list lasts
 * only as long as the object.
 */
#include "game/globals/GiftingManager.h"

#include <algorithm>

#include "engine/globals/Config.h"
#include "engine/globals/Globals.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/serialization/SerializedValues.h"
#include "engine/utilities/Chance.h"
#include "engine/utilities/MapUtilities.h"
#include "engine/utilities/StringUtilities.h"
#include "engine/utilities/TimeUtilities.h"
#include "game/configData/FriendBucket.h"
#include "game/configData/GiftResponseData.h"
#include "game/configData/GiftingThrottle.h"

namespace game {
namespace {

using engine::config;
using engine::globals;
using engine::RequestManager;
using engine::TimeUtilities;
namespace tracking = engine::tracking;

}  // namespace

REGISTER_SERIALIZED_TYPE(GiftingManager);

GiftingManager::~GiftingManager() { LOG(Trace) << "GiftingManager deallocated:" << this; }

// Only the two throttle times are saved. A change to the friend list therefore needs no save.
void GiftingManager::registerSerializedMembers() {
    registerMember<&GiftingManager::mLastSurfacedTimestamp>("LastSurfacedTimestamp");
    registerMember<&GiftingManager::mFriendSurfacedTimes>("FriendSurfacedTimes");
}

void GiftingManager::setupInitializationPhases(engine::InitializationManagerComponent* component) {
    registerPhase(component, engine::initializationPhases::LoadLocalBlob, &GiftingManager::initialize,
                  globals().getBlobStorageManager());
}

void GiftingManager::initialize() {
    globals().getBlobStorageManager().registerSerializedObject(GIFTING_MANAGER_KEY, this);
    // One delegate of our own serves all requests, so that `onRequestFinished` can clear the
    // pending flag before the caller hears the result.
    mRequestDelegate = SendDelegate::create<&GiftingManager::onRequestFinished>(this);
    mValues.addText("GiftingManager::giftingPlayersString", [this] { return mGiftingPlayersString; });
    mValues.addText("GiftingManager::friendCount", [this] { return getFriendCountString(); });
    connectToBlobConflictManagerSignals();
    completeInitializationForPhase(engine::initializationPhases::LoadLocalBlob);
}

// When

bool GiftingManager::shouldSurfaceDialog() const {
    if (!globals().getAuthManager().isFBAuthenticated() || !globals().getDeviceInfoManager().isOnline()) return false;
    // The day is divided evenly: with 4 surfacings a day, more than a quarter of a day must have
    // passed since the last one. Zero switches the dialog off, and has to be caught before the
    // division below.
    const int timesPerDay = config<GiftingThrottle>(THROTTLE_PATH).getSurfacingTimesPerDay();
    if (timesPerDay == 0) return false;
    const std::int64_t sinceSurfaced = TimeUtilities::getCurrentTime() - mLastSurfacedTimestamp;
    // A surfacing ahead of now comes from a clock that was set back since, and would hold the dialog for as long.
    return sinceSurfaced < 0 || sinceSurfaced > TimeUtilities::SECONDS_PER_DAY / timesPerDay;
}

void GiftingManager::markDialogSurfaced() {
    mLastSurfacedTimestamp = TimeUtilities::getTimestamp();
    globals().getBlobStorageManager().saveBlob();
}

void GiftingManager::resetThrottle() {
    // With the last surfacing at 0, the time since then exceeds any share of a day, so the
    // throttle no longer holds the dialog back.
    mLastSurfacedTimestamp = 0;
    globals().getBlobStorageManager().saveBlob();
}

// Who

std::vector<GiftingManager::Friend> GiftingManager::selectFriendIDsForGifting(const Friends& players,
                                                                              const Friends& nonPlayers) {
    // The candidates point into the two maps instead of copying the friends, so they must not
    // outlive this call. `addBucket` copies those it picks.
    std::vector<Candidate> candidates;
    for (const auto& [id, data] : players) candidates.push_back({&data, true});
    for (const auto& [id, data] : nonPlayers) candidates.push_back({&data, false});
    // One shuffle serves all the buckets. Each walks the same random order and takes the first
    // friends that fit.
    engine::shuffleInPlace(candidates);

    mFriendList.clear();
    std::vector<std::string> summary;
    // The order of the set matters, because a friend taken by an earlier bucket is no longer open
    // to a later one.
    for (const std::string& key : config<engine::SerializedVectorString>(FRIEND_BUCKET_SET).getStrings()) {
        const auto& bucket = config<FriendBucket>(key);
        const int added = addBucket(candidates, bucket, bucket.getQuantityPerDialog(), true);
        // Records what was really added, which may be less than the bucket asked for. Prefixes
        // "player" and "new" with 3 and 2 friends give "player_3_new_2".
        summary.push_back(bucket.getTrackingPrefix() + "_" + std::to_string(added));
    }
    mGiftingPlayersString = engine::StringUtilities::join(summary, "_");
    return mFriendList;
}

// Works in up to two passes. The throttled pass skips friends shown within a day, and if it falls
// short, a second pass without the throttle fills what is left. With a count of 5 and 3 rested
// friends, the second pass looks for 2 more. That pass is not throttled and so cannot call itself
// again.
int GiftingManager::addBucket(const std::vector<Candidate>& candidates, const FriendBucket& bucket, int count,
                              bool throttled) {
    int added = 0;
    for (const auto& [data, isPlayer] : candidates) {
        if (added >= count) break;
        if (!bucket.meetsFilter(isPlayer) || (throttled && wasSurfacedWithinADay(data->id))) continue;
        // Keeps a friend from being listed twice, whether picked by an earlier bucket, by the
        // first pass, or present in both maps.
        if (std::ranges::find(mFriendList, data->id, &Friend::id) != mFriendList.end()) continue;
        mFriendList.push_back(*data);
        ++added;
    }
    if (throttled && added < count) added += addBucket(candidates, bucket, count - added, false);
    return added;
}

bool GiftingManager::wasSurfacedWithinADay(const std::string& id) const {
    return TimeUtilities::getSecondsSince(engine::valueOr(mFriendSurfacedTimes, id)) < TimeUtilities::SECONDS_PER_DAY;
}

// The reference points into `mFriendList` and is good only until the list changes. The index must
// be below the list's size.
const GiftingManager::Friend& GiftingManager::getFriendAt(std::size_t index) const {
    ENGINE_ASSERT(mFriendList.size() > index, "There exist more cells in the gift table view than friends!");
    return mFriendList[index];
}

void GiftingManager::markFriendAsSurfaced(const std::string& id) {
    mFriendSurfacedTimes[id] = TimeUtilities::getTimestamp();
    globals().getBlobStorageManager().saveBlob();
}

void GiftingManager::markFriendAsSent(std::string id) {
    std::erase_if(mFriendList, [&id](const Friend& listed) { return listed.id == id; });
}

// Sending

void GiftingManager::sendToFriendAt(std::size_t index, std::weak_ptr<SendDelegate> delegate) {
    if (!mIsRequestPending) send({getFriendAt(index).id}, std::move(delegate));
}

void GiftingManager::sendToAll(std::weak_ptr<SendDelegate> delegate) {
    if (mIsRequestPending) return;
    // The ids are copied out of the list, so the request does not depend on what happens to the
    // list while it is under way.
    RequestManager::Ids ids;
    for (const Friend& listed : mFriendList) ids.push_back(listed.id);

    // Passed as a copy, not moved, because the size is still needed for tracking below.
    send(ids, std::move(delegate));
    globals().getTrackManager().logCount(tracking::FLOWS, tracking::GIFTING, tracking::SEND_ALL_BUTTON, tracking::CLICK,
                                         "", "", std::to_string(ids.size()));
}

void GiftingManager::send(RequestManager::Ids ids, std::weak_ptr<SendDelegate> delegate) {
    // The flag and the caller's delegate are set before the request goes out. An answer that came
    // during the call would otherwise find the old delegate, and the flag would then stay set.
    mIsRequestPending = true;
    mCallerDelegate = std::move(delegate);
    globals().getRequestManager().sendFBRequest({.type = RequestManager::Type::GiftSend, .friendIds = std::move(ids)},
                                                mRequestDelegate);
}

void GiftingManager::onRequestFinished(const RequestManager::requestArgs& args, int result) {
    // Cleared before the caller is told, so that the caller may send the next gift from within its
    // delegate.
    mIsRequestPending = false;
    invokeIfWanted(mCallerDelegate, args, result);
}

RequestManager::Type GiftingManager::getGiftResponseType() const {
    return config<GiftResponseData>(GIFT_RESPONSE_PATH).getGiftResponseType();
}

// The saved game

void GiftingManager::resetState() {
    mFriendList.clear();
    reset();
    globals().getBlobStorageManager().saveBlob();
}

void GiftingManager::mergeIn(const Json::Value& blob) {
    // The blob is read into a temporary manager, so a record that cannot be read leaves this one
    // unchanged. The temporary never runs `initialize` and registers itself nowhere.
    GiftingManager other;
    if (!readRecord(blob, GIFTING_MANAGER_KEY, other)) return;
    // The later surfacing wins. Were the earlier one kept, the dialog could return too soon after
    // a merge.
    mLastSurfacedTimestamp = std::max(mLastSurfacedTimestamp, other.mLastSurfacedTimestamp);
}

void GiftingManager::reset() {
    mLastSurfacedTimestamp = 0;
    mFriendSurfacedTimes.clear();
}

}  // namespace game
