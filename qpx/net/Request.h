#pragma once

#include <memory>
#include <string>

#include "qpx/jni/References.h"
#include "qpx/net/Response.h"

namespace QPX::Net {

/// A request being put together. Once submitted it lives on in Java, whatever happens to this handle.
class Request {
public:
    void setHeader(const std::string& name, const std::string& value);
    std::string getHeader(const std::string& name) const;
    void removeHeader(const std::string& name);

    void setHttpBody(const std::string& body);
    /// Stops at the first NUL.
    std::string getHttpBody() const;

    /// Says who gets the answer; the latest of these two calls holds.
    void setCallback(const Completion& completion);
    void setDelegate(Responder* responder);

private:
    friend class Client;

    explicit Request(JavaObject peer);

    /// A request that Java could not build in full must fail rather than go out incomplete.
    void abandonUnless(bool succeeded);
    /// From here on Java owes the answer.
    void handOver() const;
    /// Gives the answer that Java never will: status 0.
    void fail() const;

    GlobalRef mPeer;
    mutable std::unique_ptr<Completion> mCompletion;
    mutable Responder* mResponder = nullptr;
};

}  // namespace QPX::Net
