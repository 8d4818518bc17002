#include "engine/utilities/Logger.h"

#include <atomic>
#include <cstdlib>
#include <locale>
#include <utility>

#include "engine/utilities/StringUtilities.h"
#include "stage/core/Clock.h"
#include "stage/core/Log.h"
#include "stage/http/HttpClient.h"

namespace logging {
namespace {

constexpr std::string_view TAG = "Brevark";

/// The crash reporter shows no more of a breadcrumb than this, so the rest follows in a second one.
constexpr std::size_t BREADCRUMB_LENGTH = 140;

std::atomic<Logger::BreadcrumbSink> gBreadcrumbSink = nullptr;
thread_local std::string_view gContentFile;

void leaveBreadcrumbs(const std::string& text) {
    // A sink that fails will log that, which must not lead back here.
    thread_local bool isLeaving = false;
    const Logger::BreadcrumbSink sink = gBreadcrumbSink;
    if (!sink || isLeaving) return;

    isLeaving = true;
    sink(text);
    if (text.size() > BREADCRUMB_LENGTH) {
        sink(text.substr(engine::StringUtilities::findCharacterBoundary(text, BREADCRUMB_LENGTH)));
    }
    isLeaving = false;
}

}  // namespace

int Logger::level = Trace;

Logger::Logger(Level lineLevel) : mLevel(lineLevel) { mStream.imbue(std::locale::classic()); }

Logger::~Logger() {
    if (mLevel == Warning) stage::log::write(stage::log::Priority::Warning, TAG, mStream.str());
    if (mLevel == Error || mLevel == Fatal) stage::log::write(stage::log::Priority::Error, TAG, mStream.str());
    if (mLevel >= Error) leaveBreadcrumbs(mStream.str());
}

void Logger::setBreadcrumbSink(BreadcrumbSink sink) { gBreadcrumbSink = sink; }

void Logger::handleHttpResponse(const stage::HttpResponse& response) {
    LOG(Trace) << (response.succeeded ? "Success in sending log data" : response.error);
}

ContentScope::ContentScope(std::string_view file) : mOuterFile(std::exchange(gContentFile, file)) {}

ContentScope::~ContentScope() { gContentFile = mOuterFile; }

std::string_view ContentScope::currentFile() { return gContentFile; }

void failAssertion(const char* expression, const char* file, int line, const std::string& message) {
    if (!gContentFile.empty()) LOG(Error) << "While reading " << gContentFile << ":";
    LOG(Fatal) << "Assert " << expression << " failed. File: " << file << ", Line: " << line
               << ", Message: " << message;
    std::abort();
}

}  // namespace logging

void externalLog(std::string text) { LOG(Notable) << text; }

void gen_random(char* buffer, int length) {
    constexpr std::string_view ALPHABET = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    srand48(std::chrono::duration_cast<std::chrono::seconds>(stage::clock::wallTime()).count());
    for (int i = 0; i < length; ++i) buffer[i] = ALPHABET[lrand48() % ALPHABET.size()];
    buffer[length] = '\0';
}
