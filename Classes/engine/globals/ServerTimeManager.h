#pragma once

#include <cstdint>
#include <optional>

#include "engine/globals/BaseGlobal.h"

namespace QPX::Net {
struct Response;
}

namespace engine {

/// A clock that the player cannot set: the device's, corrected by the "Date" header of a web server.
/// Times are whole seconds since the epoch.
class ServerTimeManager : public BaseGlobal {
public:
    ~ServerTimeManager() override;

    void setupInitializationPhases(InitializationManagerComponent* component) override;

    /// How far the server is ahead of the device; 0 before its first answer.
    std::int64_t getOffsetSeconds() const;
    std::int64_t getServerTime() const;

    /// Whether the last answer is recent enough to trust. If not, this asks for a new one.
    bool isServerTimeAvailable();

    /// Does nothing while offline, without a session, or with a request under way.
    void refreshServerTime();
    void recalculateOffset(std::int64_t serverTime);

private:
    /// What the two clocks read at the same moment.
    struct Reading {
        std::int64_t serverTime;
        std::int64_t deviceTime;
    };

    void initialize();
    void update(float seconds);
    void onAnswer(const QPX::Net::Response& response);

    std::optional<Reading> mLastReading;
    bool mIsRequestInFlight = false;
};

}  // namespace engine
