#include "qpx/net/Service.h"

#include "qpx/jni/JavaClass.h"
#include "qpx/net/Body.h"
#include "qpx/net/Path.h"

namespace QPX::Net {

using JavaHost = JavaClass<"com/mervo/host/Host">;

Service::Service() : Client(JavaHost::callStatic<"setting", "(Ljava/lang/String;)Ljava/lang/String;">("restUrl")) {}

void Service::send(HttpMethod method, const Path& path, const Completion& completion) const {
    submitRequest(createJsonRequest(method, path, completion));
}

void Service::send(HttpMethod method, const Path& path, const Body& body, const Completion& completion) const {
    Request request = createJsonRequest(method, path, completion);
    request.setHttpBody(Json::FastWriter().write(body.json()));
    submitRequest(request);
}

void Service::post(const Path& path, const Body& body, const Completion& completion) const {
    send(HttpMethod::POST, path, body, completion);
}

Request Service::createJsonRequest(HttpMethod method, const Path& path, const Completion& completion) const {
    Request request = createRequest(method, path.text(), completion);
    request.setHeader("Content-type", "application/json");
    return request;
}

}  // namespace QPX::Net
