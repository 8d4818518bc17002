/*
 * Sends requests to the Graph API with the player's Facebook token and judges their answers. The
 * send step takes the client and the token from the globals, builds the address from version, path
 * and query, and submits it; the answer reaches the completion later. Base address and version are
 * read from the settings for each request.
 */
#include "engine/globals/friendManager/GraphApi.h"

#include "engine/globals/CacheManager/CacheManager.h"
#include "engine/globals/CacheManager/Caches/NetClientCache.h"
#include "engine/globals/Globals.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/utilities/StringUtilities.h"
#include "stage/core/Settings.h"

namespace engine {
namespace {

constexpr int STATUS_OK = 200;

std::string baseUrl() { return stage::Settings::get("graphUrl"); }
std::string version() { return stage::Settings::get("graphVersion"); }

}  // namespace

std::string GraphApi::pathOf(const std::string& id) { return "/" + StringUtilities::urlEncode(id); }

std::string GraphApi::publicUrl(const std::string& pathAndQuery) { return baseUrl() + version() + pathAndQuery; }

bool GraphApi::send(QPX::Net::HttpMethod method, const std::string& path, const std::string& query,
                    const QPX::Net::Completion& completion) {
    auto* client = globals().getCacheManager().getCache<NetClientCache>().get<QPX::Net::Client>(
        NetClientCache::AuthorizationType::FacebookToken);
    // Without a client nothing is submitted, so the completion is not called and the caller must
    // handle the failure itself.
    if (!client) return false;

    const std::string token = StringUtilities::urlEncode(globals().getAuthManager().getFacebookAccessToken());
    // The token comes last: a query "fields=id" gives "?fields=id&access_token=...", an empty one
    // "?access_token=...", with no stray "&".
    const std::string target = version() + path + "?" + query + (query.empty() ? "" : "&") + "access_token=" + token;
    client->setBaseUrl(baseUrl());
    client->submitRequest(client->createRequest(method, target, completion));
    return true;
}

bool GraphApi::succeeded(const QPX::Net::Response& response) { return response.status == STATUS_OK; }

logging::Level GraphApi::failureLevel(const QPX::Net::Response& response) {
    return globals().getDeviceInfoManager().isOfflineAnswer(response.status) ? logging::Info : logging::Error;
}

}  // namespace engine
