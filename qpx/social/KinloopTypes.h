#pragma once

#include <map>
#include <string>
#include <vector>

namespace QPX {

/// The social networks. The economy and push number them differently.
enum class KinloopSNIDType { Facebook, Mervo, Corvanet, Anonymous, MervoCVX, GooglePlay };

/// Who may see what the app publishes for the player.
enum class DefaultAudience { NONE = 0, ONLY_ME = 10, FRIENDS = 20, EVERYONE = 30 };

/// A friend's members by name, such as "id" and "name".
using KinloopFriend = std::map<std::string, std::string>;
using KinloopFriendList = std::vector<KinloopFriend>;
using KinloopFriendMap = std::map<std::string, KinloopFriendList>;

}  // namespace QPX
