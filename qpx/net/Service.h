#pragma once

#include <string>
#include <vector>

#include "qpx/net/Client.h"

namespace QPX::Net {

class Body;
class Path;

/// A client for one area of the REST API, with a method for each endpoint. Any thread may call.
///
/// Nothing is validated, and every answer reaches its completion unparsed, whatever its status. The members
/// of a payload are named after their JSON keys; see `Member` for which of them are left out.
class Service : public Client {
protected:
    using Text = std::string;
    using List = std::vector<std::string>;

    /// Starts out at the API address that the application is set up with.
    Service();

    void send(HttpMethod method, const Path& path, const Completion& completion) const;
    void send(HttpMethod method, const Path& path, const Body& body, const Completion& completion) const;
    void post(const Path& path, const Body& body, const Completion& completion) const;

private:
    Request createJsonRequest(HttpMethod method, const Path& path, const Completion& completion) const;
};

}  // namespace QPX::Net
