#pragma once

#include <cstdint>
#include <memory>

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/blobConflictManager/BaseMergeableMembers.h"
#include "game/configData/ItemGrantTable.h"

namespace game {

/// One gift for each UTC day of server time, better with each day in a row, and one more for a tweet.
class LoginStreakManager : public engine::Serialized, public engine::BaseGlobal, public engine::BaseMergeableMembers {
public:
    static constexpr char LOGIN_STREAK_MANAGER_KEY[] = "LoginStreakManager";
    static constexpr char GRANT_TABLE_PATH[] = "configData/loginStreak/grantTable";
    static constexpr char TWEET_GRANT_PATH[] = "configData/loginStreak/twitterGrantData";
    static constexpr char GRANT_TOKEN_REASON[] = "login_streak";
    static constexpr char LOGIN_STREAK_GIFT_CLAIM_EVENT[] = "LoginStreakGiftClaimed";

    void setupInitializationPhases(engine::InitializationManagerComponent* component) override;

    /// False while the server's time is unknown, since the player can set the device's clock.
    bool isEligibleForAnyGift();
    bool isEligibleForDailyBonus() const { return getClaimedDay() < getToday(); }
    bool isEligibleForTweet();

    /// 0 on the first day. Asking after a missed day begins a new streak.
    int getStreakLength();
    /// The gift of so many days from today, if the streak holds.
    const ItemGrantData& getGiftRelative(int days);
    const ItemGrantData& getGiftToday() { return getGiftRelative(0); }
    const ItemGrantData& getTweetGrant();
    /// The seconds until the day begins that lies so many days from today.
    int getSecondsUntilClaim(int days) const;

    /// Claims today's gift. Ask `isEligibleForDailyBonus` first.
    void grantGift();
    /// Pays for the day's first tweet.
    void recordTweet();

    /// For trying the streak out: as if a day had passed, and as if one had been missed.
    void advanceStreak();
    void resetStreak();

    /// The later claim brings its streak with it.
    void mergeIn(const Json::Value& blob) override;
    void reset() override;

protected:
    void registerSerializedMembers() override;

private:
    using Timestamp = std::int32_t;

    static Timestamp getServerTime();
    static int timestampToDay(Timestamp time);
    static int getToday() { return timestampToDay(getServerTime()); }
    int getClaimedDay() const { return timestampToDay(mLastGiftClaimedTimestamp); }
    int getStartedDay() const { return timestampToDay(mStreakStartedTimestamp); }
    int getTweetedDay() const { return timestampToDay(mTweetedTimestamp); }

    void initialize();
    void populateGiftTable();
    static void grantGift(const ItemGrantData& grant);
    static void claim(const ItemGrantData& grant, Timestamp& claimTime);

    // Experiments vary both, so they are loaded on first need.
    std::unique_ptr<ItemGrantTable> mGrantTable;
    std::unique_ptr<ItemGrantData> mTweetGrant;

    // 0 is never.
    Timestamp mLastGiftClaimedTimestamp = 0;
    Timestamp mStreakStartedTimestamp = 0;
    Timestamp mTweetedTimestamp = 0;
};

}  // namespace game
