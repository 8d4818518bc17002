#pragma once

#include <string>

#include "engine/globals/friendManager/FriendManager.h"
#include "game/requests/RequestViewCellComponent.h"

namespace game {

/// One row of the gifting dialog: a friend's picture, and a text with their name in it.
class GiftTableViewCellComponent : public RequestViewCellComponent {
public:
    static constexpr char SYMBOL_NAME[] = "[name]";

    void populateDataForFriend(const engine::FriendManager::FacebookFriendUserData& recipient);

private:
    void setName(const std::string& name);
};

}  // namespace game
