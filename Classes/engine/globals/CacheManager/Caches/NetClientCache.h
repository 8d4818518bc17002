#pragma once

#include <memory>
#include <string>

#include "engine/globals/CacheManager/Caches/BaseCache.h"
#include "engine/messages/SignalDispatcher.h"
#include "engine/utilities/TypeName.h"
#include "qpx/net/Client.h"

namespace engine {

/// One REST client for each service class, handed out with the credential that the caller asks for.
class NetClientCache : public BaseCache<std::shared_ptr<QPX::Net::Client>> {
public:
    enum class AuthorizationType { SessionToken = 0, FacebookToken = 1, AppSecret = 2 };

    /// Null, after the no-authorization signal, when the player lacks the token. Others share the client, so make the
    /// request at once and do not keep the pointer.
    template <typename Service>
    Service* get(AuthorizationType type) {
        auto& entry = mEntries[runTimeTypeName(typeid(Service))];
        if (!entry) entry = std::make_shared<Service>();
        auto* client = static_cast<Service*>(entry.get());
        return trySetAuthorizationHeader(client, type) ? client : nullptr;
    }

    /// Not supported, and fatal: a key alone does not say which class to make.
    std::shared_ptr<QPX::Net::Client> get(const std::string& key) override { return createCachedObject(key); }

    bool trySetAuthorizationHeader(QPX::Net::Client* client, AuthorizationType type);

    const SignalDispatcher<>& getNoAuthDetectedSignal() const { return mNoAuthDetectedSignal; }

protected:
    std::shared_ptr<QPX::Net::Client> createCachedObject(const std::string& key) override;

private:
    SignalDispatcher<> mNoAuthDetectedSignal;
};

}  // namespace engine
