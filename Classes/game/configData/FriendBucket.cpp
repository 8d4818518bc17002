/*
 * Loads a bucket's two filter flags and its quantity, and derives a name for the filter from the
 * flags.
 */
#include "game/configData/FriendBucket.h"

namespace game {

REGISTER_SERIALIZED_TYPE(FriendBucket);

void FriendBucket::registerSerializedMembers() {
    registerMember<&FriendBucket::mCurrentPlayersAllowed>("CurrentPlayersAllowed");
    registerMember<&FriendBucket::mNonPlayersAllowed>("NonPlayersAllowed");
    registerMember<&FriendBucket::mQuantityPerDialog>("QuantityPerDialog");
}

// Both flags give "all", current players alone "player", non-players alone "new", and neither
// "none".
std::string FriendBucket::getTrackingPrefix() const {
    if (mCurrentPlayersAllowed) return mNonPlayersAllowed ? "all" : "player";
    return mNonPlayersAllowed ? "new" : "none";
}

}  // namespace game
