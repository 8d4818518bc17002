#pragma once

#include "qpx/net/Service.h"

namespace QPX::Net {

/// Turns the user ids of a social network into Qids, and makes new ones.
class Qids : public Service {
public:
    struct MapPayload {
        int fromNetwork = 0;
        List uids{};
    };
    struct MultiMapPayload {
        List in{};
    };

    void map(const MapPayload& payload, const Completion& completion) const;
    void multiMap(const MultiMapPayload& payload, const Completion& completion) const;
    void createAnonId(const Completion& completion) const;
    void create(const Completion& completion) const;
};

}  // namespace QPX::Net
