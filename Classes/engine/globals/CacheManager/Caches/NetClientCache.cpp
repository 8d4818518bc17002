/*
 * Puts the authorization header on a shared REST client just before it is handed out. The kind of
 * authorization picks both the credential and the prefix before it, and a missing player token
 * raises the signal instead.
 */
#include "engine/globals/CacheManager/Caches/NetClientCache.h"

#include "engine/globals/Globals.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "stage/core/Settings.h"

namespace engine {
namespace {

using AuthorizationType = NetClientCache::AuthorizationType;

/// What stands before the credential in the header.
std::string headerPrefix(AuthorizationType type) {
    switch (type) {
        case AuthorizationType::SessionToken:
            return "token ";
        case AuthorizationType::FacebookToken:
            return "nat|1|" + stage::Settings::get("appId") + "|";
        case AuthorizationType::AppSecret:
            return "as|" + stage::Settings::get("appId") + "|";
    }
    // Reached only by a value outside the enumeration, for which `findCredential` gives an empty
    // string as well.
    return "";
}

// Asked anew for each request, so a token that has changed since the last one is picked up.
std::string findCredential(AuthorizationType type) {
    switch (type) {
        case AuthorizationType::SessionToken:
            return globals().getAuthManager().getSessionAccessToken();
        case AuthorizationType::FacebookToken:
            return globals().getAuthManager().getFacebookAccessToken();
        case AuthorizationType::AppSecret:
            return stage::Settings::get("appSecret");
    }
    return "";
}

/// A player's token can be missing; the application's credential, or a kind we do not know, always gives a header.
bool needsPlayerToken(AuthorizationType type) {
    return type == AuthorizationType::SessionToken || type == AuthorizationType::FacebookToken;
}

}  // namespace

bool NetClientCache::trySetAuthorizationHeader(QPX::Net::Client* client, AuthorizationType type) {
    const std::string credential = findCredential(type);
    // On this path the client keeps the header of its previous user, so it must not be used; `get`
    // returns null for that reason.
    if (credential.empty() && needsPlayerToken(type)) {
        mNoAuthDetectedSignal();
        return false;
    }
    // For an application secret "xyz" and an "appId" of "42" the header reads "as|42|xyz".
    client->setHeader("Authorization", headerPrefix(type) + credential);
    return true;
}

std::shared_ptr<QPX::Net::Client> NetClientCache::createCachedObject(const std::string&) {
    ENGINE_ASSERT(false, "Not Supported");
    return nullptr;
}

}  // namespace engine
