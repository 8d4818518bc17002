#pragma once

#include <map>
#include <string>
#include <vector>

#include "qpx/social/KinloopTypes.h"

namespace QPX {

class KinloopDelegate;

/// Logs the player in to the social networks and talks to their friends.
///
/// Any thread may call, and calls may overlap. Each one that takes `userData` is answered exactly once,
/// through the delegate.
class Kinloop {
public:
    using Text = std::string;
    using TextList = std::vector<std::string>;
    using TextMap = std::map<std::string, std::string>;

    Kinloop() = delete;

    /// Answers are dropped while the delegate is null. Waits for one that another thread is delivering,
    /// so a delegate may unset itself and then be destroyed.
    static void setDelegate(KinloopDelegate* delegate);
    static void initializeWithKoraAppId(const Text& appId);

    /// No network on this platform takes `parameters`.
    static void connectToSN(KinloopSNIDType network, const Text& appId, const TextMap& parameters, void* userData);
    static void connectToSNWithPermissions(KinloopSNIDType network, const Text& appId, const TextMap& parameters,
                                           const TextList& permissions, void* userData);
    /// Always ends the Facebook session, and no other.
    static void disconnectFromSN(KinloopSNIDType network, void* userData);

    static void getFriendsOnSN(KinloopSNIDType network, void* userData);
    static void getFriendsOnSN(KinloopSNIDType network, int offset, int limit, void* userData);
    static void getAppUsingFriendsOnSN(KinloopSNIDType network, void* userData);
    static void getAppUsingFriendsOnSN(KinloopSNIDType network, int offset, int limit, void* userData);
    static void getNonAppUsingFriendsOnSN(KinloopSNIDType network, void* userData);
    static void getNonAppUsingFriendsOnSN(KinloopSNIDType network, int offset, int limit, void* userData);

    static void requestNewReadPermissions(const TextList& permissions, void* userData);
    static void requestNewPublishPermissions(const TextList& permissions, DefaultAudience audience, void* userData);

    static void likeOnSN(KinloopSNIDType network, const Text& objectId, const TextMap& parameters, void* userData);

    // Requests and feeds always go through Facebook.
    static void sendRequestToFriendsWithSnuids(const TextList& snuids, KinloopSNIDType network, const Text& message,
                                               const Text& title, const TextMap& parameters, void* userData);
    static void publishFeedOnSN(KinloopSNIDType network, const Text& title, const Text& description, const Text& link,
                                const Text& picture, const TextMap& parameters, void* userData);
    static void publishFeedWithSnuidOnSN(KinloopSNIDType network, const Text& snuid, const Text& title,
                                         const Text& description, const Text& link, const Text& picture,
                                         const TextMap& parameters, void* userData);

    /// "qid", "user_id" and "access_token"; empty without a session. Never waits for the network.
    static TextMap getSessionMap(KinloopSNIDType network);
    static void setSessionMap(KinloopSNIDType network, const TextMap& session);
};

}  // namespace QPX
