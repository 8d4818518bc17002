#pragma once

#include <string_view>

#include "qpx/jni/References.h"
#include "qpx/push/PushNotificationDelegate.h"

namespace QPX {

/// Copies between a Java PushNotificationMessage and its native map. Asked for any other pair of types, it does
/// nothing.
class PushNotificationConverter {
public:
    static constexpr std::string_view kJavaType = "com/mervo/sdk/push/PushNotificationMessage";
    static constexpr std::string_view kNativeType = "std::map<std::string,std::string>";

    static const PushNotificationConverter* sharedInstance();

    /// Texts that the message lacks get no entry; entries under other keys stay.
    void to_cxx(JavaObject message, PushMessage& map, std::string_view from = kJavaType,
                std::string_view to = kNativeType) const;
    /// Missing and empty entries leave the message alone, except that badge, sandbox and expiry are always set.
    void from_cxx(const PushMessage& map, JavaObject message, std::string_view from = kNativeType,
                  std::string_view to = kJavaType) const;
};

}  // namespace QPX
