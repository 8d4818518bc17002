/*
 * Declares the calls that log a player in, link and unlink accounts, and read or set the app's
 * configuration. Each takes a payload struct, apart from appGetConfig, and reports through the
 * completion it is given. The aliases show which calls share a shape: qids alone, or qids with an
 * app id.
 */
#pragma once

#include <json/json.h>

#include "qpx/net/Service.h"

namespace QPX::Net {

/// Links a player's accounts on the social networks to one another.
class Identities : public Service {
public:
    /// Proof that the player holds an account on another network.
    struct SecondaryToken {
        // userId and sessionUserId are separate values: the first goes at the top of the token's
        // JSON, the second into its session object as user_id.
        Text appId{}, snId{}, userId{}, accessToken{}, sessionUserId{};
    };
    struct LoginPayload {
        std::vector<SecondaryToken> secondaryTokens{};
        Text primaryQid{}, style{};
        List secondaryQids{};
        Text appId{};
    };
    struct QidsPayload {
        List qids{};
    };
    struct QidsInAppPayload {
        List qids{};
        Text appId{};
    };
    using GetPayload = QidsPayload;
    using PluginAssociatePayload = QidsInAppPayload;
    struct AppAssociatePayload {
        List snUids{}, qids{};
    };
    struct AssociatePayload {
        // Passed through as raw JSON, so the caller chooses its shape. A null, an empty array or
        // an empty object is not sent at all.
        Json::Value token{};
    };
    using NetworkAssociatePayload = QidsInAppPayload;
    struct DisassociatePayload {
        // Goes out even when empty, unlike the lists of the other calls that unlink.
        Text qid{};
    };
    using PluginDisassociatePayload = QidsInAppPayload;
    using AppDisassociatePayload = QidsPayload;
    using NetworkDisassociatePayload = QidsPayload;
    struct AppSetConfigPayload {
        int local = 0;
    };

    void login(const LoginPayload& payload, const Completion& completion) const;
    void get(const GetPayload& payload, const Completion& completion) const;
    void pluginAssociate(const PluginAssociatePayload& payload, const Completion& completion) const;
    void appAssociate(const AppAssociatePayload& payload, const Completion& completion) const;
    void associate(const AssociatePayload& payload, const Completion& completion) const;
    void networkAssociate(const NetworkAssociatePayload& payload, const Completion& completion) const;
    void disassociate(const DisassociatePayload& payload, const Completion& completion) const;
    void pluginDisassociate(const PluginDisassociatePayload& payload, const Completion& completion) const;
    void appDisassociate(const AppDisassociatePayload& payload, const Completion& completion) const;
    void networkDisassociate(const NetworkDisassociatePayload& payload, const Completion& completion) const;
    void appGetConfig(const Completion& completion) const;
    void appSetConfig(const AppSetConfigPayload& payload, const Completion& completion) const;
};

}  // namespace QPX::Net
