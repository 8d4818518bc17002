/*
 * Delivers a named message to the receiver's own handlers and then, recursively, to the receivers
 * it is linked to. A counter of sends in progress ties the methods together: while it is above
 * zero, link changes are parked in two pending lists, which the end of the outermost send merges.
 * A handler may register more handlers, send again or destroy this receiver, so a liveness token
 * is tested after each call.
 */
#include "engine/messages/MessageReceiver.h"

#include <algorithm>

#include "engine/utilities/Logger.h"

namespace engine {
namespace {

using Links = std::vector<WeakPtr<MessageReceiver>>;

bool contains(const Links& links, const MessageReceiver* receiver) {
    return std::ranges::find(links, receiver, &WeakPtr<MessageReceiver>::get) != links.end();
}

bool eraseFirst(Links& links, const MessageReceiver* receiver) {
    const auto found = std::ranges::find(links, receiver, &WeakPtr<MessageReceiver>::get);
    if (found == links.end()) return false;
    links.erase(found);
    return true;
}

}  // namespace

MessageReceiver::~MessageReceiver() = default;

void MessageReceiver::addHandler(Handler handler) {
    // Erasing shifts the indices that dispatchMessage() walks, so dead handlers are swept only
    // while no send is running, and only when the next push_back would reallocate.
    if (mNumberOfMessagesBeingSent == 0 && mHandlers.size() == mHandlers.capacity()) {
        std::erase_if(mHandlers, [](const Handler& old) { return !old.delegate->isListenerAlive(); });
    }
    mHandlers.push_back(std::move(handler));
}

void MessageReceiver::dispatchMessage(std::string_view name, Arguments arguments) {
    // Any handler may destroy this receiver, which ends the send.
    const Token self = getLivenessToken();
    if (!self.isAlive() || !sendMessageInternalBegin(name)) return;

    // Handlers registered from here on are not part of this send.
    for (std::size_t i = 0, count = mHandlers.size(); i < count; ++i) {
        // A running handler may make the vector reallocate, so it is indexed afresh at each step;
        // the delegate itself is on the heap and does not move.
        if (mHandlers[i].name != name) continue;
        mHandlers[i].invoke(*mHandlers[i].delegate, arguments);
        // The counter is gone with the receiver, so this exit must skip sendMessageInternalEnd().
        if (!self.isAlive()) return;
    }
    for (const auto& receiver : mForwardingList) {
        if (receiver) receiver->dispatchMessage(name, arguments);
        if (!self.isAlive()) return;
    }
    sendMessageInternalEnd();
}

bool MessageReceiver::sendMessageInternalBegin(std::string_view name) {
    // A refused name is not counted, so it must not be paired with sendMessageInternalEnd().
    if (!isMessageAllowedThroughForwardingFilter(name)) return false;
    ++mNumberOfMessagesBeingSent;
    return true;
}

void MessageReceiver::sendMessageInternalEnd() {
    --mNumberOfMessagesBeingSent;
    ENGINE_ASSERT(mNumberOfMessagesBeingSent >= 0,
                  "Something went wrong, sendMessageInternalEnd was called more times than sendMessageInternalBegan");
    if (mNumberOfMessagesBeingSent > 0) return;

    // Removals go first: stop, stop, start during one send leaves two removals and one addition,
    // and merging the addition earlier would lose the link.
    for (const auto& receiver : mPendingForwardingRemovals) eraseFirst(mForwardingList, receiver);
    mPendingForwardingRemovals.clear();
    std::ranges::move(mPendingForwardingAdditions, std::back_inserter(mForwardingList));
    mPendingForwardingAdditions.clear();
    std::erase_if(mForwardingList, [](const auto& receiver) { return !receiver; });
}

void MessageReceiver::startForwardingMessagesTo(MessageReceiver* receiver) {
    // A link whose removal is pending counts as gone, so it can be started again within the same
    // send.
    const bool staysLinked = contains(mForwardingList, receiver) && !contains(mPendingForwardingRemovals, receiver);
    if (staysLinked || contains(mPendingForwardingAdditions, receiver)) {
        LOG(Warning) << "Trying to start forwarding messages to a receiver that is already being forwarded to.";
        return;
    }
    (mNumberOfMessagesBeingSent > 0 ? mPendingForwardingAdditions : mForwardingList).emplace_back(receiver);
}

void MessageReceiver::stopForwardingMessagesTo(MessageReceiver* receiver) {
    if (eraseFirst(mPendingForwardingAdditions, receiver)) return;
    if (mNumberOfMessagesBeingSent == 0) {
        eraseFirst(mForwardingList, receiver);
    } else if (contains(mForwardingList, receiver)) {
        mPendingForwardingRemovals.emplace_back(receiver);
    }
}

void MessageReceiver::addForwardingFilter(const std::string& name) {
    if (std::ranges::find(mForwardingFilters, name) == mForwardingFilters.end()) mForwardingFilters.push_back(name);
}

void MessageReceiver::clearForwardingFilters() { mForwardingFilters.clear(); }

bool MessageReceiver::isMessageAllowedThroughForwardingFilter(std::string_view name) const {
    return mForwardingFilters.empty() || std::ranges::find(mForwardingFilters, name) != mForwardingFilters.end();
}

}  // namespace engine
