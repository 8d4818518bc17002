#pragma once

#include <string>

#include "engine/utilities/Logger.h"
#include "qpx/net/HttpMethod.h"
#include "qpx/net/Response.h"

namespace engine {

/// Facebook's Graph API, called as the player. The address of a request holds their token: never log it.
class GraphApi {
public:
    GraphApi() = delete;

    /// The path of a user or a request. The id comes from outside, so it is encoded.
    static std::string pathOf(const std::string& id);

    /// The address of a path that needs no token.
    static std::string publicUrl(const std::string& pathAndQuery);

    /// False, and no answer follows, without a Facebook token. `query` may be empty.
    [[nodiscard]] static bool send(QPX::Net::HttpMethod method, const std::string& path, const std::string& query,
                                   const QPX::Net::Completion& completion);

    /// Only status 200 counts.
    static bool succeeded(const QPX::Net::Response& response);

    /// For the line about an answer that did not succeed: an error, unless an offline device never sent the request.
    static logging::Level failureLevel(const QPX::Net::Response& response);
};

}  // namespace engine
