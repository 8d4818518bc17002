/*
 * Forwards social calls to static methods of one Java class and brings most answers back through
 * the delegate. A method with user data converts its arguments and hands them to `ask`, which has
 * `ProxiedKinloopCallback` make a listener and passes that to Java as the last argument. The
 * `Operation` given along the way later decides how the answer is read and which delegate method
 * receives it. Initialization and the session map skip this path: they call Java directly and
 * report nothing to the delegate.
 */
#include "qpx/social/Kinloop.h"

#include "qpx/jni/CXXContext.h"
#include "qpx/jni/JavaClass.h"
#include "qpx/jni/JavaEnum.h"
#include "qpx/social/KinloopConverter.h"
#include "qpx/social/ProxiedKinloopCallback.h"

// The types that this module's signatures are made of.
#define ACTIVITY "Landroid/app/Activity;"
#define AUDIENCE "Lcom/mervo/sdk/kinloop/Kinloop$DefaultAudience;"
#define BUNDLE "Landroid/os/Bundle;"
#define JSON_ARRAY "Lorg/json/JSONArray;"
#define LISTENER "Lcom/mervo/core/util/SocialUtil$SocialResponseListener;"
#define SNID "Lcom/mervo/core/util/SocialUtil$SNID;"
#define STRING "Ljava/lang/String;"

namespace QPX {
namespace {

using JavaKinloop = JavaClass<"com/mervo/sdk/kinloop/Kinloop">;
using Operation = ProxiedKinloopCallback::Operation;
using Converter = KinloopConverter;

// Pairs enumerators with Java constants by name, not by number. A new `KinloopSNIDType` needs a
// row here before it can be sent to Java.
const JavaEnum<KinloopSNIDType> kNetworks{"com/mervo/core/util/SocialUtil$SNID",
                                          {{KinloopSNIDType::Facebook, "Facebook"},
                                           {KinloopSNIDType::Mervo, "Mervo"},
                                           {KinloopSNIDType::Corvanet, "Corvanet"},
                                           {KinloopSNIDType::Anonymous, "Anonymous"},
                                           {KinloopSNIDType::MervoCVX, "MervoCVX"},
                                           {KinloopSNIDType::GooglePlay, "GooglePlay"}}};

// The Java names are what is listed here; the C++ values 0, 10, 20 and 30 play no part in the
// pairing.
const JavaEnum<DefaultAudience> kAudiences{"com/mervo/sdk/kinloop/Kinloop$DefaultAudience",
                                           {{DefaultAudience::NONE, "NONE"},
                                            {DefaultAudience::ONLY_ME, "ONLY_ME"},
                                            {DefaultAudience::FRIENDS, "FRIENDS"},
                                            {DefaultAudience::EVERYONE, "EVERYONE"}}};

// The descriptors below pass this object as an `Activity`, so the context that `CXXContext` holds
// has to be one.
jobject activity() { return CXXContext::getAndroidContext(); }

/// Calls a Java method that takes `args` and then the listener for its answer.
template <Literal Name, Literal Signature, typename... Args>
void ask(Operation operation, void* userData, const Args&... args) {
    // Capturing by reference works because `start` runs the lambda before it returns; `args` need
    // not live any longer than that.
    ProxiedKinloopCallback::sharedInstance().start(operation, userData, [&](JavaObject listener) {
        // The result tells `start` whether Java accepted the call. On false, `start` answers with
        // `onError` itself.
        return JavaKinloop::callStatic<Name, Signature>(args..., listener);
    });
}

template <Literal Name>
void listFriends(Operation operation, KinloopSNIDType network, void* userData) {
    // Adjacent literals join into one JNI descriptor, so the macros must stand in the order of the
    // arguments, with the listener last.
    ask<Name, "(" ACTIVITY SNID LISTENER ")V">(operation, userData, activity(), kNetworks.toJava(network));
}

// The paged form puts two ints between the network and the listener. Both have the same type, so
// swapping `offset` and `limit` would still compile.
template <Literal Name>
void listFriends(Operation operation, KinloopSNIDType network, int offset, int limit, void* userData) {
    ask<Name, "(" ACTIVITY SNID "II" LISTENER ")V">(operation, userData, activity(), kNetworks.toJava(network), offset,
                                                    limit);
}

}  // namespace

// One delegate serves all calls. An answer goes to the delegate set when it arrives, not to the
// one that was set when the call was made.
void Kinloop::setDelegate(KinloopDelegate* delegate) { ProxiedKinloopCallback::sharedInstance().setDelegate(delegate); }

// Java takes no listener here, so no answer follows. The same object as elsewhere is passed, but
// the descriptor asks for a plain `Context`.
void Kinloop::initializeWithKoraAppId(const Text& appId) {
    JavaKinloop::callStatic<"initialize", "(Landroid/content/Context;" STRING ")V">(activity(), appId);
}

void Kinloop::connectToSN(KinloopSNIDType network, const Text& appId, const TextMap&, void* userData) {
    // The answer is a string, which reaches `onConnectToSN` as the qid.
    ask<"connectToSN", "(" ACTIVITY SNID STRING LISTENER ")V">(Operation::Connect, userData, activity(),
                                                               kNetworks.toJava(network), appId);
}

void Kinloop::connectToSNWithPermissions(KinloopSNIDType network, const Text& appId, const TextMap&,
                                         const TextList& permissions, void* userData) {
    // The extra `BUNDLE` in the descriptor selects another Java overload of the same name.
    // Permissions {"a", "b"} travel as a Bundle with the single key "permissions" holding a String
    // array of two. The operation is again `Connect`, so the delegate can tell the two kinds of
    // login apart only by the user data.
    ask<"connectToSN", "(" ACTIVITY SNID STRING BUNDLE LISTENER ")V">(
        Operation::Connect, userData, activity(), kNetworks.toJava(network), appId,
        Converter::fromCXXMapOfObjectsToBundle({{"permissions", permissions}}));
}

// The network stays unnamed because the Java method has no parameter for it; it takes nothing but
// the listener.
void Kinloop::disconnectFromSN(KinloopSNIDType, void* userData) {
    ask<"disconnectFromSN", "(" LISTENER ")V">(Operation::Disconnect, userData);
}

void Kinloop::getFriendsOnSN(KinloopSNIDType network, void* userData) {
    listFriends<"getFriendsOnSN">(Operation::Friends, network, userData);
}

// Pages arrive in the same delegate method as the full list and don't carry their offset, so
// callers who request several pages need the user data to tell them apart.
void Kinloop::getFriendsOnSN(KinloopSNIDType network, int offset, int limit, void* userData) {
    listFriends<"getFriendsOnSN">(Operation::Friends, network, offset, limit, userData);
}

// The Java name and the operation have to agree. The compiler can't check this, and a mismatch
// would deliver the list to the wrong delegate method.
void Kinloop::getAppUsingFriendsOnSN(KinloopSNIDType network, void* userData) {
    listFriends<"getAppUsingFriendsOnSN">(Operation::AppUsingFriends, network, userData);
}

void Kinloop::getAppUsingFriendsOnSN(KinloopSNIDType network, int offset, int limit, void* userData) {
    listFriends<"getAppUsingFriendsOnSN">(Operation::AppUsingFriends, network, offset, limit, userData);
}

void Kinloop::getNonAppUsingFriendsOnSN(KinloopSNIDType network, void* userData) {
    listFriends<"getNonAppUsingFriendsOnSN">(Operation::NonAppUsingFriends, network, userData);
}

void Kinloop::getNonAppUsingFriendsOnSN(KinloopSNIDType network, int offset, int limit, void* userData) {
    listFriends<"getNonAppUsingFriendsOnSN">(Operation::NonAppUsingFriends, network, offset, limit, userData);
}

void Kinloop::requestNewReadPermissions(const TextList& permissions, void* userData) {
    // Permissions go out as a JSON array here, not as the String array in a Bundle that login
    // uses. The granted ones come back as a JSON array too.
    ask<"requestNewReadPermissions", "(" ACTIVITY JSON_ARRAY LISTENER ")V">(
        Operation::ReadPermissions, userData, activity(), Converter::fromCXXVectorToJSONArray(permissions));
}

void Kinloop::requestNewPublishPermissions(const TextList& permissions, DefaultAudience audience, void* userData) {
    ask<"requestNewPublishPermissions", "(" ACTIVITY JSON_ARRAY AUDIENCE LISTENER ")V">(
        Operation::PublishPermissions, userData, activity(), Converter::fromCXXVectorToJSONArray(permissions),
        kAudiences.toJava(audience));
}

void Kinloop::likeOnSN(KinloopSNIDType network, const Text& objectId, const TextMap& parameters, void* userData) {
    ask<"likeOnSN", "(" ACTIVITY SNID STRING BUNDLE LISTENER ")V">(Operation::Like, userData, activity(),
                                                                   kNetworks.toJava(network), objectId,
                                                                   Converter::fromCXXMapToBundle(parameters));
}

void Kinloop::sendRequestToFriendsWithSnuids(const TextList& snuids, KinloopSNIDType, const Text& message,
                                             const Text& title, const TextMap& parameters, void* userData) {
    // `message` comes before `title`, the reverse of a feed, which starts with the title. Both are
    // strings, so the descriptor wouldn't reveal a swap.
    ask<"sendRequestToFriendsWithSnuids", "(" ACTIVITY JSON_ARRAY STRING STRING BUNDLE LISTENER ")V">(
        Operation::SendRequest, userData, activity(), Converter::fromCXXVectorToJSONArray(snuids), message, title,
        Converter::fromCXXMapToBundle(parameters));
}

void Kinloop::publishFeedOnSN(KinloopSNIDType, const Text& title, const Text& description, const Text& link,
                              const Text& picture, const TextMap& parameters, void* userData) {
    // Four strings in a row share one type, so only their order tells Java which is which: title,
    // description, link, picture.
    ask<"publishFeedOnSN", "(" ACTIVITY STRING STRING STRING STRING BUNDLE LISTENER ")V">(
        Operation::PublishFeed, userData, activity(), title, description, link, picture,
        Converter::fromCXXMapToBundle(parameters));
}

void Kinloop::publishFeedWithSnuidOnSN(KinloopSNIDType, const Text& snuid, const Text& title, const Text& description,
                                       const Text& link, const Text& picture, const TextMap& parameters,
                                       void* userData) {
    // The recipient precedes the four feed strings. A separate operation sends the post id to
    // `onPublishFeedWithSnuidOnSN` instead of `onPublishFeedOnSN`.
    ask<"publishFeedWithSnuidOnSN", "(" ACTIVITY STRING STRING STRING STRING STRING BUNDLE LISTENER ")V">(
        Operation::PublishFeedToUser, userData, activity(), snuid, title, description, link, picture,
        Converter::fromCXXMapToBundle(parameters));
}

Kinloop::TextMap Kinloop::getSessionMap(KinloopSNIDType network) {
    // Java returns the map directly, so the caller has it at once, without a listener or the
    // delegate.
    return Converter::readStringMapFromPayload(
        JavaKinloop::callStatic<"getSessionMap", "(" SNID ")Ljava/util/HashMap;">(kNetworks.toJava(network)));
}

void Kinloop::setSessionMap(KinloopSNIDType network, const TextMap& session) {
    // Java is given a `Map` here but returns a `HashMap` above. JNI looks methods up by their
    // exact descriptor, so the two can't be made alike on this side alone.
    JavaKinloop::callStatic<"setSessionMap", "(" SNID "Ljava/util/Map;)V">(kNetworks.toJava(network),
                                                                           Converter::fromCXXMapToMap(session));
}

}  // namespace QPX
