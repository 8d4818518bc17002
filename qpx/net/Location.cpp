/*
 * Asks for an address's location with one GET; an empty address leaves plain /location/ip.
 */
#include "qpx/net/Location.h"

#include "qpx/net/Path.h"

namespace QPX::Net {

void Location::getIp(const Text& address, const Completion& completion) const {
    send(HttpMethod::GET, {"/location/ip", {}, {{"address", address}}}, completion);
}

}  // namespace QPX::Net
