#pragma once

#include <stdexcept>
#include <string>

#include "engine/utilities/Logger.h"

namespace engine {

/// Goes along with the reading of one JSON value: how far it is trusted, and what was wrong with it.
class ReadStatus {
public:
    enum class Source {
        Content,  ///< Shipped by us: a bad value is a fatal assertion.
        Outside   ///< A save or a server's answer: a bad value is logged and skipped.
    };

    explicit ReadStatus(Source source = Source::Content) : mSource(source) {}

    Source getSource() const { return mSource; }

    /// False when a value names a scene object or component that does not exist yet.
    bool isResolved() const { return mIsResolved; }
    void markUnresolved() { mIsResolved = false; }

    /// False when any outside value was skipped.
    bool isIntact() const { return mIsIntact; }
    void markDamaged() { mIsIntact = false; }

    /// Abandons the value being read. Use it through `READ_REQUIRE`.
    [[noreturn]] void reject(const char* expression, const char* file, int line, const std::string& message) const;

    /// Runs `read`, which reads the value called `name`. A rejection inside it ends there and costs only that value.
    template <typename Read>
    void contain(const std::string& name, Read&& read) {
        try {
            read();
        } catch (const Rejection& rejection) {
            noteSkipped(name, rejection);
        }
    }

private:
    struct Rejection : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    void noteSkipped(const std::string& name, const Rejection& rejection);

    Source mSource;
    bool mIsResolved = true;
    bool mIsIntact = true;
};

}  // namespace engine

/// `ENGINE_ASSERT` for readers: fatal for content, a skipped value for outside data.
#define READ_REQUIRE(status, expression, message) \
    ((expression) ? void() : (status).reject(#expression, __FILE__, __LINE__, message))
