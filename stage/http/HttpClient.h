#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "stage/files/Files.h"

namespace stage {

struct HttpResponse {
    std::string url;         ///< As it was asked for.
    bool succeeded = false;  ///< The whole answer arrived, with a status from 200 to 299.
    int status = 0;          ///< 0 when no server answered.
    Bytes body;
    std::string headers;  ///< The raw header lines of the last answer, after any redirects.
    std::string error;    ///< Empty on success.
};

/// Downloads over HTTP and HTTPS, several at a time, on a thread of its own. Certificates are always verified.
/// Game thread only.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    static constexpr std::chrono::seconds DEFAULT_TIMEOUT{60};

    static HttpClient& instance();

    ~HttpClient();

    /// `completion` runs once, on the game thread, never inside this call.
    void get(std::string url, Completion completion, std::chrono::milliseconds timeout = DEFAULT_TIMEOUT);

    /// For a platform whose network can be switched off while loopback addresses still answer: requests made while
    /// `isOnline` says no fail without being sent.
    void setOnlineCheck(std::function<bool()> isOnline) { mIsOnline = std::move(isOnline); }

    /// Drops every unanswered request without running its completion, and ends the thread until the next request.
    void cancelAll();

    /// How many requests have neither succeeded nor failed yet.
    int transfersUnderWay() const { return mTransfersUnderWay; }

private:
    class Worker;
    using RequestId = std::uint64_t;

    HttpClient();

    void complete(RequestId request, const HttpResponse& response);

    /// Completions never visit the worker, so whatever they hold is also released on the game thread.
    std::map<RequestId, Completion> mUnanswered;
    RequestId mLastRequest = 0;
    std::function<bool()> mIsOnline;
    std::atomic<int> mTransfersUnderWay = 0;
    std::unique_ptr<Worker> mWorker;
};

}  // namespace stage
