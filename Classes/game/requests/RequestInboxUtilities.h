#pragma once

#include <string>

#include "engine/globals/requestManager/RequestManager.h"

namespace game {

/// The vocabulary of the requests that friends send each other.
class RequestInboxUtilities {
public:
    using Type = engine::RequestManager::Type;

    RequestInboxUtilities() = delete;

    /// The identifier travels in the request's data. A type that is never sent has the empty one.
    static std::string getStringIdentifierForRequestType(Type type);
    static Type getRequestTypeForStringIdentifier(const std::string& identifier);
    /// The type that answers this one.
    static Type getCorrespondingResponseRequestTypeForStringIdentifier(Type type);

    /// Fatal for a type that never shows in the inbox.
    static void getIconFileNameForRequestType(Type type, std::string& spriteName, std::string& atlasName);
    static std::string getFacebookMessageTextForRequestType(Type type);
    static std::string getTitleTextForRequestType(Type type);

    static bool shouldExpireRequestType(Type type);
    static bool shouldThrottleRequestType(Type type);
    static bool doesRequestGrantLife(Type type);
    static bool doesRequestGrantTravelCompanion(Type type);
};

}  // namespace game
