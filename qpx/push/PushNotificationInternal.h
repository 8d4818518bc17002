#pragma once

#include <string>

#include "qpx/jni/JavaClass.h"

namespace QPX {

/// The way to the Java push manager, and the steps that set push up. Each step is started by the answer to the last.
class PushNotificationInternal {
public:
    static void registerForPushNotifications(const std::string& senderId, void* userData);
    static void registerToken(const std::string& token, void* userData);
    static void registerNotificationListener(void* userData);
    static void registerSelectedListener(void* userData);

    template <Literal Name, Literal Signature, class... Args>
    static void call(const Args&... args) {
        JavaManager::call<Name, Signature>(javaManager(), args...);
    }

private:
    using JavaManager = JavaClass<"com/mervo/sdk/push/PushNotificationManager">;

    static LocalRef javaManager();
};

}  // namespace QPX
