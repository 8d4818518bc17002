#include "qpx/push/PushNotificationConverter.h"

#include <cstdint>
#include <cstdlib>

#include "qpx/jni/JavaClass.h"
#include "qpx/jni/JavaValues.h"
#include "qpx/push/PushNotification.h"

namespace QPX {
namespace {

using JavaMessage = JavaClass<"com/mervo/sdk/push/PushNotificationMessage">;
using Push = PushNotification;

/// A field of the message that is a plain String.
struct TextField {
    const char* key;
    LocalRef (*get)(JavaObject message);
    void (*set)(JavaObject message, const std::string& text);
};

/// Not called through JavaClass, which would read a null String as an empty one.
template <Literal Name>
const JavaMember kTextGetter = JavaMember::declare({JavaMember::Kind::Method,
                                                    "com/mervo/sdk/push/PushNotificationMessage", Name.text,
                                                    "()Ljava/lang/String;"});

template <Literal Getter, Literal Setter>
constexpr TextField textField(const char* key) {
    return {
        key,
        [](JavaObject message) {
            const JavaMember& getter = kTextGetter<Getter>;
            return LocalRef(
                JNIContext::invokeStringMethod(message.get(), getter.className, getter.name, getter.signature));
        },
        [](JavaObject message, const std::string& text) {
            JavaMessage::call<Setter, "(Ljava/lang/String;)V">(message, text);
        },
    };
}

constexpr TextField kTextFields[] = {
    textField<"getMessage", "setMessage">(Push::kKeyAlertMessage),
    textField<"getUserData", "setUserData">(Push::kKeyUserData),
    textField<"getUdIdFilter", "setUdIdFilter">(Push::kKeyUdIdFilter),
    textField<"getClientIdFilter", "setClientIdFilter">(Push::kKeyClientIdFilter),
    textField<"getCollapseKey", "setCollapseKey">(Push::kKeyAndroidCollapseKey),
    textField<"getPackageNameFilter", "setPackageNameFilter">(Push::kKeyAndroidPackageNameFilter),
    textField<"getSound", "setSound">(Push::kKeySound),
    textField<"getIOSBundleIdFilter", "setIOSBundleIdFilter">(Push::kKeyiOSBundleIdFilter),
};

}  // namespace

const PushNotificationConverter* PushNotificationConverter::sharedInstance() {
    static constexpr PushNotificationConverter kShared;
    return &kShared;
}

void PushNotificationConverter::to_cxx(JavaObject message, PushMessage& map, std::string_view from,
                                       std::string_view to) const {
    if (from != kJavaType || to != kNativeType) return;

    for (const TextField& field : kTextFields) {
        if (const LocalRef text = field.get(message)) map[field.key] = JNIContext::getUTFString(text.get());
    }
    map[Push::kKeyEventType] = std::to_string(JavaMessage::call<"getMessageType", "()I">(message));
    map[Push::kKeyBadgeCount] = std::to_string(JavaMessage::call<"getBadgeCount", "()I">(message));
    map[Push::kKeyUseSandbox] = JavaMessage::call<"isUseSandbox", "()Z">(message) ? "1" : "0";
    map[Push::kKeyExpiry] = std::to_string(static_cast<std::int32_t>(JavaMessage::call<"getExpiry", "()J">(message)));
    map[Push::kKeyAndroidTransport] = JavaMessage::call<"isUsesGCM", "()Z">(message) ? "gcm" : "c2dm";
    if (const LocalRef variables = JavaMessage::call<"getTemplateVariables", "()Lorg/json/JSONObject;">(message)) {
        map[Push::kKeyTemplateVariables] = toText(variables);
    }
}

void PushNotificationConverter::from_cxx(const PushMessage& map, JavaObject message, std::string_view from,
                                         std::string_view to) const {
    if (from != kNativeType || to != kJavaType) return;

    const auto text = [&map](const char* key) {
        const auto entry = map.find(key);
        return entry == map.end() ? std::string() : entry->second;
    };
    const auto number = [&text](const char* key) { return std::atoi(text(key).c_str()); };

    for (const TextField& field : kTextFields) {
        if (const std::string value = text(field.key); !value.empty()) field.set(message, value);
    }
    JavaMessage::call<"setBadgeCount", "(I)V">(message, number(Push::kKeyBadgeCount));
    JavaMessage::call<"setUseSandbox", "(Z)V">(message, text(Push::kKeyUseSandbox) == "true");
    JavaMessage::call<"setExpiry", "(J)V">(message, number(Push::kKeyExpiry));
    if (!text(Push::kKeyEventType).empty())
        JavaMessage::call<"setMessageType", "(I)V">(message, number(Push::kKeyEventType));
    if (const std::string transport = text(Push::kKeyAndroidTransport); !transport.empty()) {
        JavaMessage::call<"setUsesGCM", "(Z)V">(message, transport == "gcm");
    }
    if (const std::string json = text(Push::kKeyTemplateVariables); !json.empty()) {
        const LocalRef variables = JavaClass<"org/json/JSONObject">::create<"(Ljava/lang/String;)V">(json);
        JavaMessage::call<"setTemplateVariables", "(Lorg/json/JSONObject;)V">(message, variables);
    }
}

}  // namespace QPX
