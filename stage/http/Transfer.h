#pragma once

#include <curl/curl.h>

#include <array>
#include <chrono>
#include <memory>

#include "stage/http/HttpClient.h"

namespace stage {

/// One GET on its way: a configured libcurl handle, and the answer that it gathers.
class Transfer {
public:
    Transfer(std::string url, std::chrono::milliseconds timeout, HttpClient::Completion onFinished);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* handle() const { return mHandle.get(); }

    /// Judges the answer and hands it on.
    void finish(CURLcode outcome);

private:
    static std::size_t receiveHeader(char* bytes, std::size_t, std::size_t count, void* response);
    static std::size_t receiveBody(char* bytes, std::size_t, std::size_t count, void* response);

    HttpResponse mResponse;
    HttpClient::Completion mOnFinished;
    std::array<char, CURL_ERROR_SIZE> mErrorText{};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> mHandle{curl_easy_init(), &curl_easy_cleanup};
};

}  // namespace stage
