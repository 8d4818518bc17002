#include <future>
#include <stdexcept>
#include <thread>

#include "qpx/net/Location.h"
#include "support/Device.h"
#include "support/Figures.h"
#include "support/Java.h"
#include "support/JniReferences.h"

namespace {

constexpr int CALLS = 100'000;
constexpr int ROUNDS = 20;
constexpr int REQUESTS_PER_ROUND = 500;

void require(bool condition) {
    if (!condition) throw std::runtime_error("The work being measured failed");
}

void requestNatively(const QPX::Net::Location& location) {
    for (int i = 0; i < REQUESTS_PER_ROUND; ++i) {
        const auto status = std::make_shared<std::promise<int>>();
        location.getIp("", [status](const QPX::Net::Response& response) { status->set_value(response.status); });
        require(status->get_future().get() == 200);
    }
}

void requestInJava(const std::string& url) {
    require(support::java("SdkProbe.getRepeatedly", url, REQUESTS_PER_ROUND).asInt() == REQUESTS_PER_ROUND);
}

/// The just-in-time compiler holds references while it works, so this takes the lowest of several counts.
long settledReferences() {
    long lowest = support::countJniReferences();
    for (int sample = 0; sample < 20; ++sample) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        lowest = std::min(lowest, support::countJniReferences());
    }
    return lowest;
}

}  // namespace

int main() {
    const support::Device device;
    const QPX::Net::Location location;
    const std::string baseUrl = device.setting("restUrl");
    const auto native = [&] { requestNatively(location); };
    const auto java = [&] { requestInJava(baseUrl + "/location/ip"); };

    // The class library takes a few references of its own, once, as its rarer paths are first run.
    for (int round = 0; round < ROUNDS; ++round) {
        native();
        java();
        device.server.forgetRequests();
    }
    const long references = settledReferences();

    for (int i = 0; i < CALLS; ++i) require(location.getBaseUrl() == baseUrl);

    // In turns, so that both see the same load and the same state of the just-in-time compiler.
    double nativeTime = std::numeric_limits<double>::max();
    double javaTime = nativeTime;
    for (int round = 0; round < ROUNDS; ++round) {
        nativeTime = std::min(nativeTime, bench::milliseconds(native));
        javaTime = std::min(javaTime, bench::milliseconds(java));
        device.server.forgetRequests();
    }

    bench::report("sdk.request", nativeTime / REQUESTS_PER_ROUND, "ms");
    bench::report("sdk.request_vs_java", nativeTime / javaTime, "ratio");
    bench::report("sdk.leaked_references", settledReferences() - references, "references");
}
