#pragma once

#include <functional>
#include <map>
#include <string>

namespace QPX::Net {

/// What a server answered, unparsed.
struct Response {
    std::string body{};  ///< Exactly the bytes received.
    std::map<std::string, std::string> headers{};
    int status = 0;  ///< 0 when no answer arrived.

    bool succeeded() const { return status >= 200 && status <= 299; }
};

/// Called once for each submitted request, normally on a Java worker: post before touching game state.
using Completion = std::function<void(const Response&)>;

/// The alternative to a `Completion`. Its owner keeps it alive until it has been called.
class Responder {
public:
    virtual ~Responder() = default;
    virtual void requestSucceeded(const Response& response) = 0;
    virtual void requestFailed(const Response& response) = 0;
};

}  // namespace QPX::Net
