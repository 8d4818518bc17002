#include "qpx/jni/CXXUtil.h"

#include "qpx/jni/CXXContext.h"
#include "qpx/jni/JavaClass.h"

namespace QPX {
namespace {

using JavaDrawables = JavaClass<"android/R$drawable">;
using JavaIntent = JavaClass<"android/content/Intent">;
using JavaNotification = JavaClass<"android/app/Notification">;
using JavaPendingIntent = JavaClass<"android/app/PendingIntent">;
using JavaUtil = JavaClass<"com/mervo/sdk/cxx/CXXUtil">;

LocalRef intentToOpen(const std::string& activityClassName) {
    constexpr int kRequestCode = 0;
    const jobject context = CXXContext::getAndroidContext();
    const LocalRef activity(JNIContext::getClassRef(activityClassName.c_str()));
    const LocalRef intent = JavaIntent::create<"(Landroid/content/Context;Ljava/lang/Class;)V">(context, activity);
    return JavaPendingIntent::callStatic<
        "getActivity", "(Landroid/content/Context;ILandroid/content/Intent;I)Landroid/app/PendingIntent;">(
        context, kRequestCode, intent, JavaPendingIntent::staticInt<"FLAG_CANCEL_CURRENT">());
}

}  // namespace

void CXXUtil::postNotificationToStatusBar(int id, int flags, int defaults, int icon, int iconLevel, int number,
                                          int ledColor, int ledOnMs, int ledOffMs, const std::string& sound,
                                          const std::string& message, JavaObject contentIntent) {
    JavaUtil::callStatic<
        "postNotificationToStatusBar",
        "(Landroid/content/Context;IIIIIIIIILjava/lang/String;Ljava/lang/String;Landroid/app/PendingIntent;)V">(
        CXXContext::getAndroidContext(), id, flags, defaults, icon, iconLevel, number, ledColor, ledOnMs, ledOffMs,
        sound, message, contentIntent);
}

void CXXUtil::postNotificationToStatusBar(const std::string& activityClassName,
                                          const std::map<std::string, std::string>& content) {
    const auto valueOf = [&](const char* key) { return content.contains(key) ? content.at(key) : std::string(); };
    const int defaults =
        JavaNotification::staticInt<"DEFAULT_SOUND">() | JavaNotification::staticInt<"DEFAULT_VIBRATE">();
    postNotificationToStatusBar(0, JavaNotification::staticInt<"FLAG_AUTO_CANCEL">(), defaults,
                                JavaDrawables::staticInt<"sym_def_app_icon">(), 0, 0, 0, 0, 0, valueOf("kKeySound"),
                                valueOf("kKeyAlertMessage"), intentToOpen(activityClassName));
}

}  // namespace QPX
