#include "engine/globals/bridge/android/Storage.h"

#include "engine/globals/bridge/android/JavaManager.h"

namespace engine {
namespace {

constexpr char CLASS_NAME[] = "com.mervo.brevark.jni.managers.StorageManager";

/// The setters and getters.
constexpr JavaManager JAVA(CLASS_NAME, JavaManager::MissingText::StaticBare);
/// Removing and the expiry test, whose fatal text has always said "method".
constexpr JavaManager JAVA_KEYS(CLASS_NAME, JavaManager::MissingText::MethodBare);

}  // namespace

void Storage::store(const std::string& key, const std::string& value, int timeToLive) {
    JAVA.callStatic("setString", key, jlong{timeToLive}, value);
}

void Storage::store(const std::string& key, const char* value, int timeToLive) {
    store(key, std::string(value), timeToLive);
}

void Storage::store(const std::string& key, long long value, int timeToLive) {
    JAVA.callStatic("setLong", key, jlong{timeToLive}, value);
}

void Storage::store(const std::string& key, long value, int timeToLive) {
    store(key, static_cast<long long>(value), timeToLive);
}

void Storage::store(const std::string& key, int value, int timeToLive) {
    store(key, static_cast<long long>(value), timeToLive);
}

void Storage::store(const std::string& key, bool value, int timeToLive) {
    JAVA.callStatic("setBool", key, jlong{timeToLive}, value);
}

std::string Storage::getString(const std::string& key, bool honourExpiry) const {
    return JAVA.callStatic<std::string>("getString", key, "", honourExpiry);
}

long long Storage::getLongLong(const std::string& key, bool honourExpiry) const {
    return JAVA.callStatic<jlong>("getLong", key, honourExpiry);
}

long Storage::getLong(const std::string& key, bool honourExpiry) const {
    return static_cast<long>(getLongLong(key, honourExpiry));
}

int Storage::getInt(const std::string& key, bool honourExpiry) const {
    return static_cast<int>(getLongLong(key, honourExpiry));
}

bool Storage::getBool(const std::string& key, bool honourExpiry) const {
    return JAVA.callStatic<bool>("getBool", key, honourExpiry);
}

void Storage::remove(const std::string& key) { JAVA_KEYS.callStatic("removeData", key); }

bool Storage::isTTLExpired(const std::string& key) const { return JAVA_KEYS.callStatic<bool>("isTTLExpired", key); }

}  // namespace engine
