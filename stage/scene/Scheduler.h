#pragma once

#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class Node;

/// Calls things back as frames pass: node updates, then timers, then posted functions.
/// Any callback may schedule and unschedule; what it adds of its own kind waits for the next frame.
class Scheduler {
public:
    /// Receives the seconds since the timer last fired, or since it was scheduled.
    using TimerCallback = std::function<void(float)>;

    /// Runs the function on the game thread at the end of the next advance, in the order posted. Any thread may call
    /// this.
    void post(std::function<void()> function);

    /// Repeats the callback every `interval` seconds (0: every frame), first after `firstDelay`, or
    /// after one interval. It replaces the owner's timer of the same key. The owner is any object,
    /// and must unschedule before it goes; nodes use `Node::schedule` instead.
    void schedule(const void* owner, std::string key, TimerCallback callback, float interval,
                  std::optional<float> firstDelay = std::nullopt);
    void unschedule(const void* owner, std::string_view key);
    void unscheduleAll(const void* owner);
    bool isScheduled(const void* owner, std::string_view key) const;

    void advance(float seconds);

    /// The last part of `advance`, by itself.
    void runPosted();

    /// Forgets every timer and posted function.
    void clear();

private:
    friend class Node;

    struct Update {
        Node* node = nullptr;  ///< Null once unscheduled.
        int priority = 0;
    };

    struct Timer {
        const void* owner = nullptr;  ///< Null once unscheduled.
        Node* node = nullptr;         ///< The owner, when it is a node whose pauses the timer follows.
        std::string key;
        TimerCallback callback;
        float interval = 0.0f;
        double remaining = 0.0;
        double sinceFiring = 0.0;
    };

    void scheduleUpdate(Node& node, int priority);
    void unscheduleUpdate(Node& node);
    void scheduleOnNode(Node& node, std::string key, TimerCallback callback, float interval);

    void tidyUpdates();
    void runUpdates(float seconds);
    void runTimers(float seconds);
    static void advanceTimer(Timer& timer, float seconds);

    std::vector<Update> mUpdates;
    bool mUpdatesChanged = false;
    std::list<Timer> mTimers;

    std::mutex mPostedMutex;
    std::vector<std::function<void()>> mPosted;
};

}  // namespace stage
