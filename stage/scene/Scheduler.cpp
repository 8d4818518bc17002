/*
 * Runs node updates, timers and posted functions, in that order, on each advance. Callbacks may
 * change the lists being walked, so unscheduling only blanks an entry, and the entry itself is
 * taken out later by `tidyUpdates` or `runTimers`. Each pass fixes its count or takes its batch at
 * the start, which leaves additions for the next one. Only the posted functions are guarded by the
 * mutex.
 */
#include "stage/scene/Scheduler.h"

#include <algorithm>

#include "stage/core/Time.h"
#include "stage/scene/Node.h"

namespace stage {

void Scheduler::post(std::function<void()> function) {
    const std::lock_guard lock(mPostedMutex);
    mPosted.push_back(std::move(function));
}

void Scheduler::schedule(const void* owner, std::string key, TimerCallback callback, float interval,
                         std::optional<float> firstDelay) {
    unschedule(owner, key);
    mTimers.push_back({.owner = owner,
                       .key = std::move(key),
                       .callback = std::move(callback),
                       .interval = interval,
                       .remaining = firstDelay.value_or(interval)});
}

void Scheduler::scheduleOnNode(Node& node, std::string key, TimerCallback callback, float interval) {
    schedule(&node, std::move(key), std::move(callback), interval);
    // Relies on `schedule` having appended the new timer last.
    mTimers.back().node = &node;
}

void Scheduler::unschedule(const void* owner, std::string_view key) {
    for (Timer& timer : mTimers) {
        // Only marked, because this timer's callback may be the one running, and erasing it would
        // destroy the function in mid-call.
        if (timer.owner == owner && timer.key == key) timer.owner = nullptr;
    }
}

void Scheduler::unscheduleAll(const void* owner) {
    for (Timer& timer : mTimers) {
        if (timer.owner == owner) timer.owner = nullptr;
    }
}

bool Scheduler::isScheduled(const void* owner, std::string_view key) const {
    return std::ranges::any_of(mTimers, [&](const Timer& timer) { return timer.owner == owner && timer.key == key; });
}

void Scheduler::scheduleUpdate(Node& node, int priority) {
    if (node.mUpdateSlot && mUpdates[*node.mUpdateSlot].priority == priority) return;

    unscheduleUpdate(node);
    node.mUpdateSlot = mUpdates.size();
    mUpdates.push_back({&node, priority});
    mUpdatesChanged = true;
}

void Scheduler::unscheduleUpdate(Node& node) {
    if (const auto slot = std::exchange(node.mUpdateSlot, std::nullopt)) {
        // Erasing here would shift the slots that other nodes have stored.
        mUpdates[*slot].node = nullptr;
        mUpdatesChanged = true;
    }
}

void Scheduler::advance(float seconds) {
    runUpdates(seconds);
    runTimers(seconds);
    runPosted();
}

void Scheduler::clear() {
    // Destroyed only on return: what the callbacks have captured may unschedule or post as it goes.
    const auto timers = std::exchange(mTimers, {});
    // Declared before the lock, so it is destroyed after the mutex is released, and a captured
    // object can post from its destructor without deadlock.
    std::vector<std::function<void()>> posted;
    const std::lock_guard lock(mPostedMutex);
    posted.swap(mPosted);
}

void Scheduler::tidyUpdates() {
    // Blank entries go first, as the renumbering below dereferences every node. The sort is
    // stable: A at 0, B at -1 and C at 0 become B, A, C in slots 0, 1, 2.
    std::erase_if(mUpdates, [](const Update& update) { return update.node == nullptr; });
    std::ranges::stable_sort(mUpdates, {}, &Update::priority);
    for (std::size_t slot = 0; slot < mUpdates.size(); ++slot) mUpdates[slot].node->mUpdateSlot = slot;
}

void Scheduler::runUpdates(float seconds) {
    if (std::exchange(mUpdatesChanged, false)) tidyUpdates();

    const std::size_t count = mUpdates.size();
    // Walked by index, since an update that schedules another may reallocate the vector.
    for (std::size_t slot = 0; slot < count; ++slot) {
        const Ref<Node> node = mUpdates[slot].node;
        if (node && node->isActive()) node->update(seconds);
    }
}

void Scheduler::runTimers(float seconds) {
    std::list<Timer> unscheduled;
    auto next = mTimers.begin();
    for (std::size_t count = mTimers.size(); count > 0; --count) {
        // Stepped on before the callback, because splicing this timer out would carry the iterator
        // into the other list.
        const auto timer = next++;
        if (timer->owner != nullptr) advanceTimer(*timer, seconds);
        if (timer->owner == nullptr) unscheduled.splice(unscheduled.end(), mTimers, timer);
    }
}

void Scheduler::advanceTimer(Timer& timer, float seconds) {
    const Ref<Node> node = timer.node;
    if (node && !node->isActive()) return;

    timer.sinceFiring += seconds;
    timer.remaining -= seconds;
    if (timer.remaining > TIME_TOLERANCE) return;

    // Keep the beat after a late frame, but do not make up for whole intervals that were missed.
    timer.remaining += timer.interval;
    // With an interval of 1, a remainder of -0.2 becomes 0.8 and keeps the beat, while -2.5
    // becomes -1.5 and restarts at 1. An interval of 0 ends up here on every frame.
    if (timer.remaining <= TIME_TOLERANCE) timer.remaining = timer.interval;
    timer.callback(static_cast<float>(std::exchange(timer.sinceFiring, 0.0)));
}

void Scheduler::runPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(mPostedMutex);
        // Taken out under the lock but run without it, so a posted function may itself post.
        due.swap(mPosted);
    }
    for (const auto& function : due) function();
}

}  // namespace stage
