/*
 * Sets up a libcurl handle for one GET and turns what comes back into an HttpResponse. While the
 * handle runs, libcurl calls the two static receivers, which fill the response whose address the
 * constructor gave it. Once the outcome is known, `finish` settles status, error and success in
 * that order, then passes the response to the completion.
 */
#include "stage/http/Transfer.h"

#include <string_view>

namespace stage {
namespace {

constexpr long MAX_REDIRECTS = 5;
constexpr std::size_t MAX_BODY_BYTES = std::size_t{128} << 20;
constexpr int FIRST_SUCCESS_STATUS = 200;
constexpr int LAST_SUCCESS_STATUS = 299;

}  // namespace

Transfer::Transfer(std::string url, std::chrono::milliseconds timeout, HttpClient::Completion onFinished)
    : mOnFinished(std::move(onFinished)) {
    mResponse.url = std::move(url);
    CURL* curl = handle();
    curl_easy_setopt(curl, CURLOPT_URL, mResponse.url.c_str());
    // Addresses come from servers, so they must not be able to name a local file.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // Covers the whole transfer, redirects included; 0 would mean no limit.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    // The library reads no environment variable, and signals belong to the JVM.
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // libcurl keeps this address and those below, so they must outlive the handle, which is
    // declared last and therefore destroyed first.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, mErrorText.data());
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &receiveHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &mResponse);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &receiveBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &mResponse);
}

void Transfer::finish(CURLcode outcome) {
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    mResponse.status = static_cast<int>(status);

    if (outcome != CURLE_OK) {
        // libcurl may fail without filling the buffer; the general text for the code then keeps
        // the error from being empty, which would count as success.
        mResponse.error = mErrorText.front() != '\0' ? mErrorText.data() : curl_easy_strerror(outcome);
    } else if (status < FIRST_SUCCESS_STATUS || status > LAST_SUCCESS_STATUS) {
        mResponse.error = "The server answered with status " + std::to_string(status);
    }
    mResponse.succeeded = mResponse.error.empty();
    mOnFinished(mResponse);
}

std::size_t Transfer::receiveHeader(char* bytes, std::size_t, std::size_t count, void* response) {
    std::string& headers = static_cast<HttpResponse*>(response)->headers;
    const std::string_view line(bytes, count);
    // A status line opens a new answer: after a 302 that leads to a 200, only the 200's headers
    // remain.
    if (line.starts_with("HTTP/")) headers.clear();
    headers += line;
    return count;
}

std::size_t Transfer::receiveBody(char* bytes, std::size_t, std::size_t count, void* response) {
    Bytes& body = static_cast<HttpResponse*>(response)->body;
    // Makes libcurl abort, so that `finish` gets a failed outcome. Exactly 128 MiB still passes.
    if (body.size() + count > MAX_BODY_BYTES) return CURL_WRITEFUNC_ERROR;
    body.insert(body.end(), bytes, bytes + count);
    return count;
}

}  // namespace stage
