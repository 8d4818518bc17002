/*
 * Turns each identity call into a post of one JSON body. Payloads made of qids, with or without an
 * app id, go through the shared bodyOf() overloads; login also nests its tokens with toJson().
 * Empty members are dropped by Body, except in disassociate and appSetConfig, which force theirs
 * in through Member::always().
 */
#include "qpx/net/Identities.h"

#include "qpx/net/Body.h"
#include "qpx/net/Path.h"

namespace QPX::Net {
namespace {

// Writes every field of a token, even an empty one, since these values are set directly and pass
// no Member rule. One token gives
// [{"appId":"1","snId":"2","userId":"3","session":{"access_token":"t","user_id":"4"}}].
Json::Value toJson(const std::vector<Identities::SecondaryToken>& tokens) {
    // Starting as an array rather than null keeps the type right when there are no tokens; login
    // then leaves the empty array out.
    Json::Value list(Json::arrayValue);
    for (const auto& token : tokens) {
        Json::Value& element = list.append(Json::objectValue);
        element["appId"] = token.appId;
        element["snId"] = token.snId;
        element["userId"] = token.userId;
        element["session"]["access_token"] = token.accessToken;
        element["session"]["user_id"] = token.sessionUserId;
    }
    return list;
}

Body bodyOf(const Identities::QidsPayload& payload) { return {{"qids", payload.qids}}; }

Body bodyOf(const Identities::QidsInAppPayload& payload) { return {{"qids", payload.qids}, {"appId", payload.appId}}; }

}  // namespace

void Identities::login(const LoginPayload& payload, const Completion& completion) const {
    post("/identities/login",
         {{"secondaryTokens", toJson(payload.secondaryTokens)},
          {"primaryQid", payload.primaryQid},
          {"style", payload.style},
          {"secondaryQids", payload.secondaryQids},
          {"appId", payload.appId}},
         completion);
}

void Identities::get(const GetPayload& payload, const Completion& completion) const {
    post("/identities/get", bodyOf(payload), completion);
}

void Identities::pluginAssociate(const PluginAssociatePayload& payload, const Completion& completion) const {
    post("/identities/pluginAssociate", bodyOf(payload), completion);
}

void Identities::appAssociate(const AppAssociatePayload& payload, const Completion& completion) const {
    post("/identities/appAssociate", {{"snUids", payload.snUids}, {"qids", payload.qids}}, completion);
}

void Identities::associate(const AssociatePayload& payload, const Completion& completion) const {
    post("/identities/associate", {{"token", payload.token}}, completion);
}

void Identities::networkAssociate(const NetworkAssociatePayload& payload, const Completion& completion) const {
    post("/identities/networkAssociate", bodyOf(payload), completion);
}

void Identities::disassociate(const DisassociatePayload& payload, const Completion& completion) const {
    // The qid is sent even when empty, so the server sees an empty qid instead of a missing one.
    post("/identities/disassociate", {Member::always("qid", payload.qid)}, completion);
}

void Identities::pluginDisassociate(const PluginDisassociatePayload& payload, const Completion& completion) const {
    post("/identities/pluginDisassociate", bodyOf(payload), completion);
}

void Identities::appDisassociate(const AppDisassociatePayload& payload, const Completion& completion) const {
    post("/identities/appDisassociate", bodyOf(payload), completion);
}

void Identities::networkDisassociate(const NetworkDisassociatePayload& payload, const Completion& completion) const {
    post("/identities/networkDisassociate", bodyOf(payload), completion);
}

void Identities::appGetConfig(const Completion& completion) const {
    // There is no payload here, so the body is JSON null rather than an empty object.
    post("/identities/appGetConfig", Body(), completion);
}

void Identities::appSetConfig(const AppSetConfigPayload& payload, const Completion& completion) const {
    // The usual rule for numbers would drop 0 and below, and with it the default of local, so this
    // one is forced in.
    post("/identities/appSetConfig", {Member::always("local", payload.local)}, completion);
}

}  // namespace QPX::Net
