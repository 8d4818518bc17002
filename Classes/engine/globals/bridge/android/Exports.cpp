// What the game's Java classes call. They do so on threads of their own choosing, so each export either answers from
// state that is safe to read there, or copies its arguments and posts. None waits for the game thread.

#include <jni.h>

#include "engine/globals/ExperimentManager.h"
#include "engine/globals/Globals.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/bridge/android/AchievementService.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/bridge/android/JavaDelegate.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/globals/notificationManager/NotificationManager.h"
#include "engine/globals/orientationManager/OrientationManager.h"
#include "engine/utilities/TimeUtilities.h"
#include "engine/utilities/UIUtilities.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "stage/core/Settings.h"
#include "stage/java/Jvm.h"

/// The head of a native method of the nested class `com.mervo.brevark.jni.Globals$<Class>`, named as Class_method.
#define GLOBALS_EXPORT(Result, name) extern "C" JNIEXPORT Result JNICALL Java_com_mervo_brevark_jni_Globals_00024##name

/// The head of a native method of a class in `com.mervo.brevark.jni.managers`.
#define MANAGER_EXPORT(name) extern "C" JNIEXPORT void JNICALL Java_com_mervo_brevark_jni_managers_##name

namespace engine {
namespace {

using stage::java::newString;
using stage::java::toString;

/// Asks a manager on this thread. Before the game has started, and after it has ended, the answer is empty.
template <auto GetManager, auto Question, typename... Args>
auto ask(const Args&... args) {
    const Globals* registry = Globals::getIfReady();
    using Answer = std::decay_t<decltype(((registry->*GetManager)().*Question)(args...))>;
    return registry ? ((registry->*GetManager)().*Question)(args...) : Answer();
}

/// Tells a manager in the next frame, if the game is running then.
template <auto GetManager, auto Operation, typename... Args>
void tell(Args... args) {
    UIUtilities::runOnUiThread([args...] {
        if (const Globals* registry = Globals::getIfReady()) ((registry->*GetManager)().*Operation)(args...);
    });
}

template <auto Question>
jstring askIdentity(JNIEnv* env) {
    return newString(env, ask<&Globals::getAuthManager, Question>());
}

jstring setting(JNIEnv* env, std::string_view key) { return newString(env, stage::Settings::get(key)); }

void logShareClick(const std::string& option) {
    if (!Globals::getIfReady()) return;
    auto& progression = game::gameGlobals().getLevelProgressionManager();
    const std::string level = progression.getLastPlayedLevelName();
    const std::string stars = std::to_string(progression.getNumberOfMasteryEarnedForLevel(level));
    globals().getTrackManager().logCount(tracking::FLOWS, tracking::ANDROID_SHARE_OPTION, option, tracking::CLICK,
                                         level, tracking::MASTERY_STAR_PREFIX + stars, tracking::ONE);
}

}  // namespace

MANAGER_EXPORT(DelegateManager_nativeInvokeDelegateJI)(JNIEnv*, jclass, jlong handle, jint value) {
    JavaDelegate::post(handle, value, {});
}

MANAGER_EXPORT(DelegateManager_nativeInvokeDelegateJJ)(JNIEnv*, jclass, jlong handle, jlong value) {
    JavaDelegate::post(handle, static_cast<int>(value), {});
}

MANAGER_EXPORT(DelegateManager_nativeInvokeDelegateJILString)
(JNIEnv* env, jclass, jlong handle, jint value, jstring text) {
    JavaDelegate::post(handle, value, toString(env, text));
}

MANAGER_EXPORT(OrientationManager_nativeOnOrientationChanged)(JNIEnv*, jclass, jint rotation) {
    OrientationManager::reportDisplayRotation(rotation);
}

GLOBALS_EXPORT(jstring, AppConstants_KORA_1APP_1ID)(JNIEnv* env, jclass) { return setting(env, "appId"); }

GLOBALS_EXPORT(jstring, AppConstants_FB_1APP_1ID)(JNIEnv* env, jclass) { return setting(env, "facebookAppId"); }

GLOBALS_EXPORT(jstring, AppConstants_TWITTER_1CONSUMER_1KEY)(JNIEnv* env, jclass) {
    return setting(env, "twitterConsumerKey");
}

GLOBALS_EXPORT(jstring, AppConstants_TWITTER_1CONSUMER_1SECRET)(JNIEnv* env, jclass) {
    return setting(env, "twitterConsumerSecret");
}

GLOBALS_EXPORT(jstring, Auth_getAnonAccessToken)(JNIEnv* env, jclass) {
    return askIdentity<&AuthManager::getSessionAccessToken>(env);
}

GLOBALS_EXPORT(jstring, Auth_getFacebookAccessToken)(JNIEnv* env, jclass) {
    return askIdentity<&AuthManager::getFacebookAccessToken>(env);
}

GLOBALS_EXPORT(jstring, Auth_getCurrentUserFBID)(JNIEnv* env, jclass) {
    return askIdentity<&AuthManager::getCurrentUserFBID>(env);
}

GLOBALS_EXPORT(jstring, Auth_getCurrentUserFBQID)(JNIEnv* env, jclass) {
    return askIdentity<&AuthManager::getCurrentUserFBQID>(env);
}

GLOBALS_EXPORT(jstring, Auth_getCurrentUserFBName)(JNIEnv* env, jclass) {
    return askIdentity<&AuthManager::getCurrentUserFBName>(env);
}

GLOBALS_EXPORT(jstring, Auth_getCurrentUserAnonQID)(JNIEnv* env, jclass) {
    return askIdentity<&AuthManager::getCurrentUserPrimaryQID>(env);
}

GLOBALS_EXPORT(jstring, Auth_getCurrentUserPlayerID)(JNIEnv* env, jclass) {
    return askIdentity<&AuthManager::getCurrentUserPlayerID>(env);
}

GLOBALS_EXPORT(jstring, Auth_getStoredUserPlayerID)(JNIEnv* env, jclass) {
    return askIdentity<&AuthManager::getStoredUserPlayerID>(env);
}

GLOBALS_EXPORT(jboolean, Auth_isAttemptingFBAuth)(JNIEnv*, jclass) {
    return ask<&Globals::getAuthManager, &AuthManager::isAttemptingFBAuth>();
}

GLOBALS_EXPORT(jboolean, Auth_isFBAuthenticated)(JNIEnv*, jclass) {
    return ask<&Globals::getAuthManager, &AuthManager::isFBAuthenticated>();
}

GLOBALS_EXPORT(void, Track_logCount)
(JNIEnv* env, jclass, jstring counter, jstring kingdom, jstring phylum, jstring className, jstring family,
 jstring genus, jstring value, jstring attribute, jint priority) {
    const Globals* registry = Globals::getIfReady();
    if (!registry) return;
    registry->getTrackManager().logCount(toString(env, counter), toString(env, kingdom), toString(env, phylum),
                                         toString(env, className), toString(env, family), toString(env, genus),
                                         toString(env, value), toString(env, attribute), priority);
}

GLOBALS_EXPORT(void, Track_logShareClick)(JNIEnv* env, jclass, jstring option) {
    UIUtilities::runOnUiThread(std::bind_front(&logShareClick, toString(env, option)));
}

GLOBALS_EXPORT(void, DeviceInfoManager_onNetworkConnectionEstablished)(JNIEnv*, jclass) {
    tell<&Globals::getDeviceInfoManager, &BridgeDeviceInfoManager::onNetworkConnectionEstablished>();
}

GLOBALS_EXPORT(void, DeviceInfoManager_onNetworkConnectionClosed)(JNIEnv*, jclass) {
    tell<&Globals::getDeviceInfoManager, &BridgeDeviceInfoManager::onNetworkConnectionClosed>();
}

GLOBALS_EXPORT(jstring, DeviceInfoManager_clientID)(JNIEnv* env, jclass) {
    return newString(env, ask<&Globals::getDeviceInfoManager, &BridgeDeviceInfoManager::clientID>());
}

GLOBALS_EXPORT(void, AchievementService_achievementAuthenticationStatusHasChanged)(JNIEnv*, jclass) {
    tell<&Globals::getAchievementService, &AchievementService::notifyAchievementAuthenticationStatusHasChanged>();
}

GLOBALS_EXPORT(void, NotificationManager_onNotificationClicked)
(JNIEnv* env, jclass, jstring id, jstring family, jstring sendKey) {
    tell<&Globals::getNotificationManager, &NotificationManager::onLocalNotificationClicked>(
        toString(env, id), toString(env, family), toString(env, sendKey));
}

GLOBALS_EXPORT(void, NotificationManager_onPushNotificationClicked)(JNIEnv*, jclass, jint eventType) {
    tell<&Globals::getNotificationManager, &NotificationManager::onPushNotificationClicked>(eventType);
}

GLOBALS_EXPORT(jlong, TimeUtilities_getCurrentSteadyTimeInMilliseconds)(JNIEnv*, jclass) {
    return TimeUtilities::getCurrentSteadyTimeInMilliseconds();
}

GLOBALS_EXPORT(jint, ExperimentManager_getVariantNumber)(JNIEnv* env, jclass, jstring name) {
    return ask<&Globals::getExperiment, &ExperimentManager::getVariantNumber>(toString(env, name));
}

GLOBALS_EXPORT(jstring, StateManager_getStateList)(JNIEnv* env, jclass) {
    return newString(env, ask<&Globals::getStateManager, &StateManager::getStateList>());
}

GLOBALS_EXPORT(jstring, StateManager_getCurrentStateName)(JNIEnv* env, jclass) {
    return newString(env, ask<&Globals::getStateManager, &StateManager::getCurrentStateName>());
}

}  // namespace engine
