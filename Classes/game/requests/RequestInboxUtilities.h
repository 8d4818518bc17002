#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/globals/requestManager/RequestManager.h"

namespace game {

/// The vocabulary of the requests that friends send each other, and what accepting one does.
class RequestInboxUtilities {
public:
    using Type = engine::RequestManager::Type;
    using Request = engine::RequestManager::request;
    using RequestArgs = engine::RequestManager::requestArgs;
    using SendDelegate = engine::RequestManager::SendDelegate;

    /// A life is needed only below this number, whatever the most that a player can hold.
    static constexpr unsigned FULL_SET_OF_LIVES = 5;
    static constexpr char TRAVEL_COMPANIONS_KEY[] = "items/powerUps/TravelCompanionsPowerUp";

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
    static std::string getDescriptionTextForRequest(const Request& request);

    static bool shouldExpireRequestType(Type type);
    static bool shouldThrottleRequestType(Type type);
    static bool doesRequestGrantLife(Type type);
    static bool doesRequestGrantTravelCompanion(Type type);

    /// False for a gift that the player has no room for. The two texts say so.
    static bool shouldBeEnabled(Type type);
    /// How many more travel companions the player may take from friends.
    static unsigned getRoomForTravelCompanions();
    static std::string getDisableTitle(Type type);
    static std::string getDisableDescription(Type type);
    /// Whether lives may be accepted, and lost, by a player who has a full set.
    static bool allowUnneededLifeClaims();

    /// Accepts requests of one type. The delegate hears of a gift at once and of a sent answer when its dialog ends,
    /// so twice for a gift that is answered, and not at all for one that there is no room for.
    static void performActionForRequests(const std::vector<Request>& requests, Type type,
                                         std::weak_ptr<SendDelegate> delegate, const std::string& requestText,
                                         const std::string& requestId);
    static void performActionForRequest(const Request& request, std::weak_ptr<SendDelegate> delegate);
    /// For that delegate to call: tracks the outcome, and tells friends that they were helped.
    static void onFinishedHandlingRequestAction(const RequestArgs& args, int code);
    /// The word for a send's result code in analytics.
    static std::string facebookCodeToStatus(int code);

    static void openApplicationFromFBRequest(const std::string& link);
    static std::vector<std::string> deeplinkToRequestIDs(const std::string& link);
};

}  // namespace game
