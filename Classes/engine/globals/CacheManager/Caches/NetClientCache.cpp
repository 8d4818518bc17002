#include "engine/globals/CacheManager/Caches/NetClientCache.h"

#include "engine/globals/Globals.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "stage/core/Settings.h"

namespace engine {
namespace {

using AuthorizationType = NetClientCache::AuthorizationType;

/// What stands before the credential in the header.
std::string headerPrefix(AuthorizationType type) {
    if (type == AuthorizationType::SessionToken) return "token ";
    return (type == AuthorizationType::FacebookToken ? "nat|1|" : "as|") + stage::Settings::get("appId") + "|";
}

std::string findCredential(AuthorizationType type) {
    if (type == AuthorizationType::AppSecret) return stage::Settings::get("appSecret");
    const AuthManager& auth = globals().getAuthManager();
    return type == AuthorizationType::SessionToken ? auth.getSessionAccessToken() : auth.getFacebookAccessToken();
}

}  // namespace

bool NetClientCache::trySetAuthorizationHeader(QPX::Net::Client* client, AuthorizationType type) {
    const std::string credential = findCredential(type);
    if (credential.empty() && type != AuthorizationType::AppSecret) {
        mNoAuthDetectedSignal();
        return false;
    }
    client->setHeader("Authorization", headerPrefix(type) + credential);
    return true;
}

std::shared_ptr<QPX::Net::Client> NetClientCache::createCachedObject(const std::string&) {
    ENGINE_ASSERT(false, "Not Supported");
    return nullptr;
}

}  // namespace engine
