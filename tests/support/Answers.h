#pragma once

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "support/Device.h"

namespace support {

/// Collects what arrives on other threads, for a test to take in order.
template <typename T>
class Answers {
public:
    void add(T answer) {
        const std::scoped_lock lock(mMutex);
        mAnswers.push_back(std::move(answer));
        mArrived.notify_all();
    }

    /// A callback that adds its argument.
    auto receiver() {
        return [this](const T& answer) { add(answer); };
    }

    /// Waits for the next answer. Throws, and so fails the test, if none comes.
    T next() {
        std::unique_lock lock(mMutex);
        if (!mArrived.wait_for(lock, Device::PATIENCE, [this] { return mTaken < mAnswers.size(); })) {
            throw std::runtime_error("No answer arrived");
        }
        return mAnswers[mTaken++];
    }

    /// All that have arrived, taken or not.
    std::size_t count() const {
        const std::scoped_lock lock(mMutex);
        return mAnswers.size();
    }

private:
    mutable std::mutex mMutex;
    std::condition_variable mArrived;
    std::vector<T> mAnswers;
    std::size_t mTaken = 0;
};

}  // namespace support
