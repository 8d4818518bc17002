#pragma once

#include "qpx/net/Service.h"

namespace QPX::Net {

/// Finds and assigns the player id under which a set of network accounts keeps its progress.
class PlayerId : public Service {
public:
    struct GetPayload {
        List fields{}, networkIds{}, appIds{};
    };
    struct GetNetworkIdsPayload {
        List playerIds{};
    };
    struct AssignPayload {
        Text networkId{}, playerId{};
    };
    struct RemovePayload {
        Text networkId{};
    };

    void get(const GetPayload& payload, const Completion& completion) const;
    void getNetworkIds(const GetNetworkIdsPayload& payload, const Completion& completion) const;
    void assign(const AssignPayload& payload, const Completion& completion) const;
    void remove(const RemovePayload& payload, const Completion& completion) const;
};

}  // namespace QPX::Net
