/*
 * Keeps the arguments of the calls made to it, in order, so that a test can look at them
 * afterwards. A signal, a named message and the delegate all lead to the same private method,
 * which appends to one list until that is cleared.
 */
#pragma once

#include <tuple>
#include <vector>

#include "engine/messages/MessageReceiver.h"
#include "engine/messages/SignalDispatcher.h"

namespace support {

/// Remembers what a signal, a message or an asynchronous answer carried:
///
///     Recorder scores(status.getScoreUpdatedSignal());
///     EXPECT_THAT(scores.calls(), ElementsAre(93, 348));
template <typename... Args>
class Recorder : public virtual engine::Liveness {
public:
    /// A lone argument as it is, else a tuple.
    using Call =
        std::conditional_t<sizeof...(Args) == 1, std::tuple_element_t<0, std::tuple<std::decay_t<Args>..., void>>,
                           std::tuple<std::decay_t<Args>...>>;

    // Connects to nothing; calls then arrive through the delegate.
    Recorder() = default;
    explicit Recorder(const engine::SignalDispatcher<Args...>& signal) {
        signal.template connect<&Recorder::record>(this);
    }
    Recorder(engine::MessageReceiver& receiver, std::string_view message) {
        receiver.registerMessage<&Recorder::record>(message, this);
    }

    const std::shared_ptr<engine::Delegate<Args...>>& delegate() const { return mDelegate; }

    const std::vector<Call>& calls() const { return mCalls; }
    int count() const { return static_cast<int>(mCalls.size()); }
    void clear() { mCalls.clear(); }

private:
    // Each entry is built from the arguments: one int gives an int, an int and a string give a
    // tuple of both, none gives an empty tuple.
    void record(const Args&... args) { mCalls.emplace_back(args...); }

    std::vector<Call> mCalls;
    std::shared_ptr<engine::Delegate<Args...>> mDelegate =
        engine::Delegate<Args...>::template create<&Recorder::record>(this);
};

}  // namespace support
