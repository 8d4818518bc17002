/*
 * Runs the daily login streak and its gifts, including one for tweeting. The state is three
 * timestamps in server time, which are turned into day numbers to decide how long the streak is
 * and what can still be claimed today. A claim pays out the grant, stamps the matching timestamp
 * and saves. The gift table and the tweet grant are loaded on first use and are not part of the
 * saved state.
 */
#include "game/globals/LoginStreakManager.h"

#include <algorithm>

#include "engine/globals/Globals.h"
#include "engine/globals/SerializedFactory.h"
#include "engine/globals/ServerTimeManager.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/UserStatsManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/globals/bridge/android/BridgeTwitterManager.h"
#include "engine/globals/paymentsManager/PaymentsManager.h"
#include "engine/utilities/TimeUtilities.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"

namespace game {
namespace {

using engine::globals;
namespace tracking = engine::tracking;

constexpr int DAY = engine::TimeUtilities::SECONDS_PER_DAY;

// A grant that holds both tokens and an item is tracked as tokens.
const char* trackedKindOf(const ItemGrantData& grant) {
    return grant.getTokenQuantity() > 0 ? tracking::TOKEN : tracking::POWERUP;
}

}  // namespace

REGISTER_SERIALIZED_TYPE(LoginStreakManager);

void LoginStreakManager::registerSerializedMembers() {
    registerMember<&LoginStreakManager::mStreakStartedTimestamp>("StreakStartedTimestamp");
    registerMember<&LoginStreakManager::mLastGiftClaimedTimestamp>("LastGiftClaimedTimestamp");
    registerMember<&LoginStreakManager::mTweetedTimestamp>("TweetedTimestamp");
}

void LoginStreakManager::setupInitializationPhases(engine::InitializationManagerComponent* component) {
    registerPhase(component, engine::initializationPhases::LoadLocalBlob, &LoginStreakManager::initialize,
                  globals().getServerTimeManager(), globals().getSerializedFactory());
}

void LoginStreakManager::initialize() {
    // mergeIn() reads the record back under this same key.
    globals().getBlobStorageManager().registerSerializedObject(LOGIN_STREAK_MANAGER_KEY, this);
    connectToBlobConflictManagerSignals();
    completeInitializationForPhase(engine::initializationPhases::LoadLocalBlob);
}

// Days

LoginStreakManager::Timestamp LoginStreakManager::getServerTime() {
    return static_cast<Timestamp>(globals().getServerTimeManager().getServerTime());
}

// Whole division, so a day changes at a fixed moment of server time and not 24 hours after a
// claim: with 86400 seconds to a day, 172799 is in day 1 and 172800 in day 2.
int LoginStreakManager::timestampToDay(Timestamp time) { return time / DAY; }

// Counts to the start of the day that lies the given number of days ahead: one hour into today, 1
// gives 86400 - 3600 = 82800 seconds.
int LoginStreakManager::getSecondsUntilClaim(int days) const { return days * DAY - getServerTime() % DAY; }

// Not a mere query: if the last claim is older than yesterday, the streak restarts now. On day
// 100, a claim on day 98 gives length 0, while a claim on day 99 in a streak begun on day 95 gives
// 5. The new start is not saved here.
int LoginStreakManager::getStreakLength() {
    if (getClaimedDay() < getToday() - 1) mStreakStartedTimestamp = getServerTime();
    // A save may come from a device whose clock ran ahead.
    return std::max(getToday() - getStartedDay(), 0);
}

// Moving all three times back has the effect of a day passing: a streak begun on day 95 and
// claimed today, day 100, now counts from 94 with its claim on 99, so its length goes from 5 to 6.
void LoginStreakManager::advanceStreak() {
    mLastGiftClaimedTimestamp -= DAY;
    mStreakStartedTimestamp -= DAY;
    mTweetedTimestamp -= DAY;
    globals().getBlobStorageManager().saveBlob();
}

// Two days back turn a claim made today into one from before yesterday, so the next
// getStreakLength() restarts the streak. The start time can therefore stay as it is.
void LoginStreakManager::resetStreak() {
    mLastGiftClaimedTimestamp -= 2 * DAY;
    globals().getBlobStorageManager().saveBlob();
}

// Gifts

void LoginStreakManager::populateGiftTable() {
    if (mGrantTable) return;
    mGrantTable = globals().getSerializedFactory().createSerializedObject<ItemGrantTable>(GRANT_TABLE_PATH);
}

const ItemGrantData& LoginStreakManager::getGiftRelative(int days) {
    populateGiftTable();
    // The day is relative to today's place in the streak: at length 3, an argument of 1 looks up
    // day 4.
    return mGrantTable->getGrantForDay(days + getStreakLength());
}

const ItemGrantData& LoginStreakManager::getTweetGrant() {
    if (!mTweetGrant) {
        mTweetGrant = globals().getSerializedFactory().createSerializedObject<ItemGrantData>(TWEET_GRANT_PATH);
    }
    return *mTweetGrant;
}

// A display quantity of 0 switches the tweet gift off. Otherwise it can be had once per server
// day.
bool LoginStreakManager::isEligibleForTweet() {
    return getTweetGrant().getDisplayQuantity() > 0 && getTweetedDay() < getToday();
}

bool LoginStreakManager::isEligibleForAnyGift() {
    // Comes first because the eligibility checks below compare days of server time.
    if (!globals().getServerTimeManager().isServerTimeAvailable()) return false;
    populateGiftTable();
    // An empty gift table rules out the tweet gift too.
    return !mGrantTable->empty() && (isEligibleForDailyBonus() || isEligibleForTweet());
}

void LoginStreakManager::grantGift() {
    const ItemGrantData& gift = getGiftToday();
    claim(gift, mLastGiftClaimedTimestamp);
    globals().getTrackManager().logCount(tracking::FLOWS, tracking::DAILY_BONUS, tracking::CLAIM_BUTTON,
                                         tracking::CLICK, trackedKindOf(gift),
                                         std::to_string(gift.getDisplayQuantity()));
}

void LoginStreakManager::recordTweet() {
    // After a paid tweet the tweeted day is today, so a repeat on the same day pays and tracks
    // nothing.
    if (!isEligibleForTweet()) return;
    const ItemGrantData& gift = getTweetGrant();
    claim(gift, mTweetedTimestamp);
    globals().getTrackManager().logCount(tracking::FLOWS, tracking::DAILY_BONUS, tracking::TWITTER_BUTTON,
                                         tracking::CLICK, globals().getTwitterManager().getAuthStatus(),
                                         trackedKindOf(gift), std::to_string(gift.getDisplayQuantity()));
}

// The caller picks the timestamp to stamp by passing it by reference. Saving comes after both the
// payout and the stamp, so that the claim time is in memory when the blob is written.
void LoginStreakManager::claim(const ItemGrantData& grant, Timestamp& claimTime) {
    grantGift(grant);
    claimTime = getServerTime();
    globals().getBlobStorageManager().saveBlob();
    globals().getUserStatsManager().eventOccurred(LOGIN_STREAK_GIFT_CLAIM_EVENT, false);
}

// The two parts are independent, so one grant can give an item, tokens, both or neither.
void LoginStreakManager::grantGift(const ItemGrantData& grant) {
    if (!grant.getResourceName().empty()) {
        gameGlobals().getItemManager().addToQuantity(grant.getResourceName(), grant.getQuantity(), "");
    }
    if (grant.getTokenQuantity() > 0) {
        globals().getPaymentsManager().grantTokenAmount(grant.getTokenQuantity(), GRANT_TOKEN_REASON);
    }
}

// Merging

void LoginStreakManager::mergeIn(const Json::Value& blob) {
    LoginStreakManager other;
    if (!readRecord(blob, LOGIN_STREAK_MANAGER_KEY, other)) return;

    // The claim and the start move as a pair, since the length is worked out from both. If ours is
    // claimed on day 100 and begun on 98, and theirs is 101 and 95, the result is 101 and 95.
    if (other.mLastGiftClaimedTimestamp > mLastGiftClaimedTimestamp) {
        mLastGiftClaimedTimestamp = other.mLastGiftClaimedTimestamp;
        mStreakStartedTimestamp = other.mStreakStartedTimestamp;
    }
    mTweetedTimestamp = std::max(mTweetedTimestamp, other.mTweetedTimestamp);
}

// Zero times lie in day 0, so the next getStreakLength() begins a new streak.
void LoginStreakManager::reset() {
    mLastGiftClaimedTimestamp = 0;
    mStreakStartedTimestamp = 0;
    mTweetedTimestamp = 0;
}

}  // namespace game
