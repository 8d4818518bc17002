/*
 * Keeps a Java client object alive and drives it through JNI. A request starts as a Java object
 * made by that client, gets its callback or responder here, and goes back to Java when it is
 * submitted. The address and headers are held on the Java side, so nothing is cached in C++.
 */
#include "qpx/net/Client.h"

#include "qpx/jni/CXXContext.h"
#include "qpx/jni/JavaClass.h"
#include "qpx/jni/JavaEnum.h"

namespace QPX::Net {
namespace {

using JavaClient = JavaClass<"com/mervo/core/net/jni/Client">;

// Every HttpMethod needs a row here, since generateRequest() gets its Java constant from this
// table.
const JavaEnum<HttpMethod> kMethods{
    "com/mervo/core/net/request/BaseRequest$Type",
    {{HttpMethod::GET, "GET"}, {HttpMethod::PUT, "PUT"}, {HttpMethod::POST, "POST"}, {HttpMethod::DELETE, "DELETE"}}};

}  // namespace

// A JNI local reference ends when the native call returns, so the peer is held by a global one.
Client::Client(const std::string& baseUrl)
    : mPeer(makeGlobalRef(JavaClient::create<"(Landroid/content/Context;Ljava/lang/String;)V">(
          CXXContext::getAndroidContext(), baseUrl))) {}

Client::~Client() { JavaClient::call<"deleteObserver", "()V">(mPeer); }

void Client::setBaseUrl(const std::string& baseUrl) {
    JavaClient::call<"setBaseUrl", "(Ljava/lang/String;)V">(mPeer, baseUrl);
}

std::string Client::getBaseUrl() const { return JavaClient::call<"getBaseUrl", "()Ljava/lang/String;">(mPeer); }

void Client::setHeader(const std::string& name, const std::string& value) {
    JavaClient::call<"addHeader", "(Ljava/lang/String;Ljava/lang/String;)V">(mPeer, name, value);
}

std::string Client::getHeader(const std::string& name) const {
    return JavaClient::call<"getHeaderValue", "(Ljava/lang/String;)Ljava/lang/String;">(mPeer, name);
}

void Client::removeHeaders() { JavaClient::call<"removeHeaders", "()V">(mPeer); }

Request Client::createRequest(HttpMethod method, const std::string& path, const Completion& completion) const {
    Request request = generateRequest(method, path);
    request.setCallback(completion);
    return request;
}

Request Client::createRequest(HttpMethod method, const std::string& path, Responder* responder) const {
    Request request = generateRequest(method, path);
    request.setDelegate(responder);
    return request;
}

void Client::submitRequest(const Request& request) const {
    // The null check comes first, so Java is not asked to queue a request that has no peer. Java's
    // method returns void, so the truth value tested is the wrapper's own. One of handOver() and
    // fail() runs, not both.
    if (request.mPeer &&
        JavaClient::call<"addRequestToQueue", "(Lcom/mervo/core/net/request/BaseRequest;)V">(mPeer, request.mPeer)) {
        request.handOver();
    } else {
        request.fail();
    }
}

Request Client::generateRequest(HttpMethod method, const std::string& path) const {
    return Request(JavaClient::call<"generateRequest",
                                    "(Lcom/mervo/core/net/request/BaseRequest$Type;Ljava/lang/String;)"
                                    "Lcom/mervo/core/net/jni/Request;">(mPeer, kMethods.toJava(method), path));
}

}  // namespace QPX::Net
