#include "qpx/net/Qids.h"

#include "qpx/net/Body.h"
#include "qpx/net/Path.h"

namespace QPX::Net {

void Qids::map(const MapPayload& payload, const Completion& completion) const {
    post("/qids/map", {{"fromNetwork", std::to_string(payload.fromNetwork)}, {"uids", payload.uids}}, completion);
}

void Qids::multiMap(const MultiMapPayload& payload, const Completion& completion) const {
    post("/qids/multiMap", {{"in", payload.in}}, completion);
}

void Qids::createAnonId(const Completion& completion) const {
    send(HttpMethod::POST, "/qids/createAnonId", completion);
}

void Qids::create(const Completion& completion) const { send(HttpMethod::POST, "/qids/create", completion); }

}  // namespace QPX::Net
