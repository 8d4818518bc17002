#pragma once

#include "qpx/jni/References.h"
#include "qpx/push/PushNotificationDelegate.h"

namespace QPX {

/// Copies between a Java PushNotificationMessage and its native map.
class PushNotificationConverter {
public:
    /// Texts that the message lacks get no entry; entries under other keys stay.
    static void to_cxx(JavaObject message, PushMessage& map);
    /// Missing and empty entries leave the message alone, except that badge, sandbox and expiry are always set.
    static void from_cxx(const PushMessage& map, JavaObject message);
};

}  // namespace QPX
