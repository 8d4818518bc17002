/*
 * Hands requests to a worker thread that runs them through one libcurl multi handle, and brings
 * the answers back to the game thread. `get` files the completion under a new number and passes a
 * transfer to the worker; its answer posts a task to the scheduler, where `complete` looks the
 * number up and runs what it finds. The two threads share the mutex-guarded queue of new transfers
 * and an atomic counter.
 */
#include "stage/http/HttpClient.h"

#include <mutex>
#include <thread>
#include <utility>

#include "stage/http/Transfer.h"
#include "stage/scene/Director.h"

namespace stage {

/// Drives all transfers on one thread, over shared connections.
class HttpClient::Worker {
public:
    ~Worker() {
        // The wakeup ends a poll that could last a minute. After the join this thread may touch
        // `mRunning`, whose handles must leave the multi handle before their transfers are
        // destroyed.
        mThread.request_stop();
        curl_multi_wakeup(mMulti.get());
        mThread.join();
        for (const auto& [handle, transfer] : mRunning) curl_multi_remove_handle(mMulti.get(), handle);
    }

    void add(std::unique_ptr<Transfer> transfer) {
        const std::scoped_lock lock(mMutex);
        mWaiting.push_back(std::move(transfer));
        // A wakeup sent before the poll starts makes that poll return at once, so new work is not
        // left waiting.
        curl_multi_wakeup(mMulti.get());
    }

private:
    /// New work and libcurl's own timers end the wait sooner.
    static constexpr int LONGEST_WAIT_MS = 60'000;

    void run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            startWaiting();
            int running = 0;
            curl_multi_perform(mMulti.get(), &running);
            collectFinished();
            curl_multi_poll(mMulti.get(), nullptr, 0, LONGEST_WAIT_MS, nullptr);
        }
    }

    void startWaiting() {
        const std::scoped_lock lock(mMutex);
        for (auto& transfer : std::exchange(mWaiting, {})) {
            CURL* handle = transfer->handle();
            if (curl_multi_add_handle(mMulti.get(), handle) == CURLM_OK) {
                mRunning.emplace(handle, std::move(transfer));
            } else {
                transfer->finish(CURLE_FAILED_INIT);
            }
        }
    }

    void collectFinished() {
        int remaining = 0;
        while (const CURLMsg* message = curl_multi_info_read(mMulti.get(), &remaining)) {
            const auto finished = mRunning.extract(message->easy_handle);
            // The result is read before the handle is removed, which invalidates the message. The
            // extracted node keeps the transfer alive until then.
            finished.mapped()->finish(message->data.result);
            curl_multi_remove_handle(mMulti.get(), finished.key());
        }
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> mMulti{curl_multi_init(), &curl_multi_cleanup};
    std::mutex mMutex;
    std::vector<std::unique_ptr<Transfer>> mWaiting;      ///< Guarded by the mutex.
    std::map<CURL*, std::unique_ptr<Transfer>> mRunning;  ///< The thread's own.
    // Declared last, so the thread starts after the members it uses exist.
    std::jthread mThread{[this](const std::stop_token& stop) { run(stop); }};
};

HttpClient& HttpClient::instance() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() { curl_global_init(CURL_GLOBAL_DEFAULT); }

HttpClient::~HttpClient() = default;

void HttpClient::get(std::string url, Completion completion, std::chrono::milliseconds timeout) {
    const RequestId request = ++mLastRequest;
    mUnanswered.emplace(request, std::move(completion));

    ++mTransfersUnderWay;
    const auto answer = [this, request](const HttpResponse& response) {
        // Posted before the count drops, so a transfer leaves the count with its answer already in
        // the scheduler.
        Director::getInstance().getScheduler().post([this, request, response] { complete(request, response); });
        --mTransfersUnderWay;
    };
    if (mIsOnline && !mIsOnline()) {
        answer({.url = std::move(url), .body = {}, .headers = {}, .error = "The device is offline"});
        return;
    }

    if (!mWorker) mWorker = std::make_unique<Worker>();
    mWorker->add(std::make_unique<Transfer>(std::move(url), timeout, answer));
}

void HttpClient::cancelAll() {
    // Joins the thread first, so no answer can lower the count after its reset. Tasks already
    // posted find their number gone.
    mWorker.reset();
    mTransfersUnderWay = 0;
    mUnanswered.clear();
}

void HttpClient::complete(RequestId request, const HttpResponse& response) {
    // Taken out before it runs, so the completion may itself call `get` or `cancelAll`.
    const auto unanswered = mUnanswered.extract(request);
    if (unanswered && unanswered.mapped()) unanswered.mapped()(response);
}

}  // namespace stage
