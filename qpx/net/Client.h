#pragma once

#include <string>

#include "qpx/jni/References.h"
#include "qpx/net/HttpMethod.h"
#include "qpx/net/Request.h"
#include "qpx/net/Response.h"

namespace QPX::Net {

/// An HTTP client: a base address and the headers that all its requests carry. Java does the networking.
///
/// A request copies both when it is created, and is answered even after its client has gone.
class Client {
public:
    explicit Client(const std::string& baseUrl = "");
    virtual ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    void setBaseUrl(const std::string& baseUrl);
    std::string getBaseUrl() const;

    void setHeader(const std::string& name, const std::string& value);
    std::string getHeader(const std::string& name) const;
    void removeHeaders();

    /// `path` includes the query, and is appended to the base address as it is: encode it first.
    Request createRequest(HttpMethod method, const std::string& path, const Completion& completion) const;
    Request createRequest(HttpMethod method, const std::string& path, Responder* responder) const;

    /// Exactly one answer follows. A request that cannot be queued gets status 0 before this returns.
    void submitRequest(const Request& request) const;

private:
    Request generateRequest(HttpMethod method, const std::string& path) const;

    GlobalRef mPeer;
};

}  // namespace QPX::Net
