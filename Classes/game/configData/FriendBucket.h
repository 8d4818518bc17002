#pragma once

#include <string>

#include "engine/serialization/Serialized.h"

namespace game {

/// One share of the gifting dialog: which kind of friend fills it, and how many.
class FriendBucket : public engine::Serialized {
public:
    bool meetsFilter(bool isPlayer) const { return isPlayer ? mCurrentPlayersAllowed : mNonPlayersAllowed; }
    int getQuantityPerDialog() const { return mQuantityPerDialog; }
    /// The filter's name in analytics.
    std::string getTrackingPrefix() const;

protected:
    void registerSerializedMembers() override;

private:
    bool mCurrentPlayersAllowed = true;
    bool mNonPlayersAllowed = true;
    int mQuantityPerDialog = 0;
};

}  // namespace game
