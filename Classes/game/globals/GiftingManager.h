#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/blobConflictManager/BaseMergeableMembers.h"
#include "engine/globals/friendManager/FriendManager.h"
#include "engine/globals/globalValueRegistry/GlobalValues.h"
#include "engine/globals/requestManager/RequestManager.h"
#include "engine/serialization/Serialized.h"

namespace game {

class FriendBucket;

/// Decides when the gifting dialog appears and which friends it shows, and sends them their free lives.
class GiftingManager : public engine::Serialized, public engine::BaseGlobal, public engine::BaseMergeableMembers {
public:
    using Friend = engine::FriendManager::FacebookFriendUserData;
    using Friends = engine::FriendManager::Friends;
    using SendDelegate = engine::RequestManager::SendDelegate;

    static constexpr char GIFTING_MANAGER_KEY[] = "GiftingManager";
    static constexpr char FRIEND_BUCKET_SET[] = "gifting/friendBucketSet";
    static constexpr char THROTTLE_PATH[] = "gifting/giftingThrottle";
    static constexpr char GIFT_RESPONSE_PATH[] = "gifting/giftResponse";

    ~GiftingManager() override;

    void setupInitializationPhases(engine::InitializationManagerComponent* component) override;

    bool shouldSurfaceDialog() const;
    void markDialogSurfaced();
    void resetThrottle();

    /// Draws the friends of the next dialog. Those who were shown within the last day only fill the gaps.
    std::vector<Friend> selectFriendIDsForGifting(const Friends& players, const Friends& nonPlayers);
    const Friend& getFriendAt(std::size_t index) const;
    std::vector<Friend> getGiftingFriends() const { return mFriendList; }
    std::string getFriendCountString() const { return std::to_string(mFriendList.size()); }
    void markFriendAsSurfaced(const std::string& id);
    /// Takes the friend off the list. By value, since the id may be that very entry's.
    void markFriendAsSent(std::string id);

    /// Both do nothing while an earlier gift is on its way.
    void sendToFriendAt(std::size_t index, std::weak_ptr<SendDelegate> delegate);
    void sendToAll(std::weak_ptr<SendDelegate> delegate);
    /// What goes back to a friend whose gift is accepted.
    engine::RequestManager::Type getGiftResponseType() const;

    /// Forgets the list and all that was shown, and saves.
    void resetState();
    void mergeIn(const Json::Value& blob) override;
    void reset() override;

protected:
    void registerSerializedMembers() override;

private:
    struct Candidate {
        const Friend* data;
        bool isPlayer;
    };

    void initialize();
    /// Answers how many it added.
    int addBucket(const std::vector<Candidate>& candidates, const FriendBucket& bucket, int count, bool throttled);
    bool wasSurfacedWithinADay(const std::string& id) const;
    void send(engine::RequestManager::Ids ids, std::weak_ptr<SendDelegate> delegate);
    void onRequestFinished(const engine::RequestManager::requestArgs& args, int result);

    // Seconds of the device's clock; 0 is never.
    std::uint32_t mLastSurfacedTimestamp = 0;
    std::map<std::string, std::uint32_t> mFriendSurfacedTimes;

    std::vector<Friend> mFriendList;
    std::string mGiftingPlayersString;  ///< How the list came about, for analytics: "player_3_new_2".

    bool mIsRequestPending = false;
    std::shared_ptr<SendDelegate> mRequestDelegate;
    std::weak_ptr<SendDelegate> mCallerDelegate;
    engine::GlobalValues mValues;
};

}  // namespace game
