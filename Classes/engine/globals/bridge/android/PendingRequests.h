#pragma once

#include <map>
#include <memory>

#include "engine/messages/Delegate.h"

namespace engine {

/// The callers that wait for an answer from Java, by the request id that travels there and back.
template <typename Result>
class PendingRequests {
public:
    using Caller = std::weak_ptr<Delegate<Result>>;

    /// Returns the new request's id.
    int add(Caller caller) {
        mCallers.emplace(++mLastId, std::move(caller));
        return mLastId;
    }

    /// Ends the request. An id that is unknown, or was answered before, is ignored.
    void answer(int id, const Result& result) {
        if (const auto request = mCallers.extract(id)) invokeIfWanted(request.mapped(), result);
    }

private:
    std::map<int, Caller> mCallers;
    int mLastId = 0;
};

}  // namespace engine
