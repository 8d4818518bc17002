#pragma once

#include "qpx/net/Service.h"

namespace QPX::Net {

/// Tells which country an IP address is in.
class Location : public Service {
public:
    /// An empty address stands for the caller's own.
    void getIp(const Text& address, const Completion& completion) const;
};

}  // namespace QPX::Net
