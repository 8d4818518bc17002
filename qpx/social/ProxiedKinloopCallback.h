#pragma once

#include <functional>
#include <mutex>
#include <string>

#include "qpx/jni/ProxiedCallback.h"
#include "qpx/jni/References.h"

namespace QPX {

class KinloopDelegate;

/// Follows each social call from its start to its one answer, which it hands to the delegate.
class ProxiedKinloopCallback final : public ProxiedCallback {
public:
    /// Java reports every success alike, so a call must remember what it asked for.
    enum class Operation {
        Connect,
        Disconnect,
        Friends,
        AppUsingFriends,
        NonAppUsingFriends,
        ReadPermissions,
        PublishPermissions,
        Like,
        SendRequest,
        PublishFeed,
        PublishFeedToUser,
    };

    static ProxiedKinloopCallback& sharedInstance();

    void setDelegate(KinloopDelegate* delegate);

    /// Runs `callJava` with a listener of its own, and answers with an error if it reports failure.
    void start(Operation operation, void* userData, const std::function<bool(JavaObject listener)>& callJava);

    jobject callMethod(CallId id, const std::string& name, jobjectArray args) override;

private:
    using Answer = std::function<void(KinloopDelegate& delegate, Operation operation, void* userData)>;

    /// Ends the call, and runs `answer` unless it had ended already or there is no delegate.
    void finish(CallId id, const Answer& answer);

    /// Held while the delegate runs; recursive, because it may start further calls.
    std::recursive_mutex mDelegateMutex;
    KinloopDelegate* mDelegate = nullptr;
};

}  // namespace QPX
