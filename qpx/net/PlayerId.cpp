/*
 * Posts the fields of each payload as one JSON body to a fixed path, leaving out empty texts and
 * lists.
 */
#include "qpx/net/PlayerId.h"

#include "qpx/net/Body.h"
#include "qpx/net/Path.h"

namespace QPX::Net {

void PlayerId::get(const GetPayload& payload, const Completion& completion) const {
    post("/playerid/get", {{"fields", payload.fields}, {"networkIds", payload.networkIds}, {"appIds", payload.appIds}},
         completion);
}

void PlayerId::getNetworkIds(const GetNetworkIdsPayload& payload, const Completion& completion) const {
    post("/playerid/getNetworkIds", {{"playerIds", payload.playerIds}}, completion);
}

void PlayerId::assign(const AssignPayload& payload, const Completion& completion) const {
    post("/playerid/assign", {{"networkId", payload.networkId}, {"playerId", payload.playerId}}, completion);
}

void PlayerId::remove(const RemovePayload& payload, const Completion& completion) const {
    // The account is named by networkId alone, without the player id that assign also sends.
    post("/playerid/remove", {{"networkId", payload.networkId}}, completion);
}

}  // namespace QPX::Net
