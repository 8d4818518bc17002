#pragma once

#include <sstream>
#include <string>
#include <string_view>

namespace stage {
struct HttpResponse;
}

namespace logging {

/// Warning, Error and Fatal reach the system log; everything above 4 leaves a crash-report breadcrumb.
enum Level { Trace = 0, Warning = 1, Info = 2, Error = 5, Notable = 6, FailedAction = 7, Fatal = 8 };

/// Collects one line and emits it when it ends. Use it through `LOG`.
class Logger {
public:
    using BreadcrumbSink = void (*)(const std::string& text);

    /// Lines below this level are not even formatted.
    static int level;

    explicit Logger(Level lineLevel);
    ~Logger();

    std::ostream& stream() { return mStream; }

    /// The crash reporter sets this for as long as it can take breadcrumbs, and null otherwise.
    static void setBreadcrumbSink(BreadcrumbSink sink);

    /// The completion of an upload of log data.
    static void handleHttpResponse(const stage::HttpResponse& response);

private:
    std::ostringstream mStream;
    Level mLevel;
};

/// While one lives, a failed assertion on its thread also names `file`, so that bad content can be found.
class ContentScope {
public:
    explicit ContentScope(std::string_view file);
    ~ContentScope();
    ContentScope(const ContentScope&) = delete;
    ContentScope& operator=(const ContentScope&) = delete;

    /// The innermost file being read on this thread, or nothing.
    static std::string_view currentFile();

private:
    std::string_view mOuterFile;
};

[[noreturn]] void failAssertion(const char* expression, const char* file, int line, const std::string& message);

}  // namespace logging

/// Writes one line: `LOG(Warning) << "No zone " << index;`. Only assertions abort; `LOG(Fatal)` goes on.
#define LOG(lineLevel)                                                                              \
    for (bool logOnce = ::logging::Logger::level <= ::logging::lineLevel; logOnce; logOnce = false) \
    ::logging::Logger(::logging::lineLevel).stream()

/// The same for a level chosen at run time: `LOG_AT(wasExpected ? logging::Info : logging::Error) << ...`.
#define LOG_AT(lineLevel)                                                    \
    for (::logging::Level logLevel = (lineLevel), *logOnce = &logLevel;      \
         logOnce && ::logging::Logger::level <= logLevel; logOnce = nullptr) \
    ::logging::Logger(logLevel).stream()

/// Aborts, in every build, unless `expression` holds. `message` is only built on failure.
#define ENGINE_ASSERT(expression, message) \
    ((expression) ? void() : ::logging::failAssertion(#expression, __FILE__, __LINE__, message))

/// Writes one notable line for a caller outside the library.
void externalLog(std::string text);

/// Fills `buffer` with `length` random letters and digits and a closing NUL.
void gen_random(char* buffer, int length);
