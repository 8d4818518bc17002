#include "qpx/net/Request.h"

#include <utility>

#include "qpx/jni/JavaClass.h"

namespace QPX::Net {
namespace {

using JavaRequest = JavaClass<"com/mervo/core/net/jni/Request">;

Response readResponse(jint status, jbyteArray body, jobject headers) {
    return {JNIContext::getStringFromByteArray(body), JNIContext::getStringMap(headers), status};
}

void respond(Responder& responder, const Response& response) {
    if (response.succeeded()) {
        responder.requestSucceeded(response);
    } else {
        responder.requestFailed(response);
    }
}

}  // namespace

Request::Request(JavaObject peer) : mPeer(makeGlobalRef(peer)) {}

void Request::setHeader(const std::string& name, const std::string& value) {
    abandonUnless(JavaRequest::call<"addHeader", "(Ljava/lang/String;Ljava/lang/String;)V">(mPeer, name, value));
}

std::string Request::getHeader(const std::string& name) const {
    return JavaRequest::call<"getHeaderValue", "(Ljava/lang/String;)Ljava/lang/String;">(mPeer, name);
}

void Request::removeHeader(const std::string& name) {
    abandonUnless(JavaRequest::call<"removeHeaderValue", "(Ljava/lang/String;)V">(mPeer, name));
}

void Request::setHttpBody(const std::string& body) {
    abandonUnless(JavaRequest::call<"setBody", "(Ljava/lang/String;)V">(mPeer, body));
}

std::string Request::getHttpBody() const {
    const LocalRef bytes = JavaRequest::call<"getBody", "()[B">(mPeer);
    const std::string body = JNIContext::getStringFromByteArray(static_cast<jbyteArray>(bytes.get()));
    return body.substr(0, body.find('\0'));
}

void Request::setCallback(const Completion& completion) {
    mResponder = nullptr;
    mCompletion = std::make_unique<Completion>(completion);
    abandonUnless(JavaRequest::call<"setCallback", "(J)V">(mPeer, mCompletion.get()));
}

void Request::setDelegate(Responder* responder) {
    mCompletion.reset();
    mResponder = responder;
    abandonUnless(JavaRequest::call<"setDelegate", "(J)V">(mPeer, responder));
}

void Request::abandonUnless(bool succeeded) {
    if (!succeeded) mPeer.reset();
}

void Request::handOver() const {
    static_cast<void>(mCompletion.release());  // The completion export frees it.
    mResponder = nullptr;
}

void Request::fail() const {
    const auto completion = std::move(mCompletion);
    if (completion && *completion) (*completion)(Response{});
    if (Responder* responder = std::exchange(mResponder, nullptr)) respond(*responder, Response{});
}

extern "C" {

JNIEXPORT void JNICALL Java_com_mervo_core_net_jni_Request_nativeHttpRequestCompleteCallback(JNIEnv*, jclass,
                                                                                             jlong handle, jint status,
                                                                                             jbyteArray body,
                                                                                             jobject headers) {
    const std::unique_ptr<Completion> completion(reinterpret_cast<Completion*>(handle));
    if (completion && *completion && JNIContext::sharedInstance()) (*completion)(readResponse(status, body, headers));
}

JNIEXPORT void JNICALL Java_com_mervo_core_net_jni_Request_nativeHttpRequestCompleteDelegate(JNIEnv*, jclass,
                                                                                             jlong handle, jint status,
                                                                                             jbyteArray body,
                                                                                             jobject headers) {
    auto* responder = reinterpret_cast<Responder*>(handle);
    if (responder && JNIContext::sharedInstance()) respond(*responder, readResponse(status, body, headers));
}

}  // extern "C"
}  // namespace QPX::Net
