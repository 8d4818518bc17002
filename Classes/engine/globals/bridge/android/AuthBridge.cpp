/*
 * Has a Java helper parse an install time in one fixed pattern, and reduces its milliseconds to
 * seconds.
 */
#include "engine/globals/bridge/android/AuthBridge.h"

#include "engine/globals/bridge/android/JavaManager.h"

namespace engine {
namespace {

constexpr JavaManager JAVA("com.mervo.brevark.util.TimeUtils");
constexpr char INSTALL_TIME_FORMAT[] = "yyyy-MM-dd'T'HH:mm:ssZZZZZ";
constexpr int MILLISECONDS_PER_SECOND = 1000;

}  // namespace

int AuthBridge::parseInstallTime(const std::string& text) const {
    // Divides while still 64 bits wide, since current milliseconds overflow an int: 1577934245000
    // becomes 1577934245.
    return static_cast<int>(JAVA.callStatic<jlong>("parseTime", INSTALL_TIME_FORMAT, text) / MILLISECONDS_PER_SECOND);
}

}  // namespace engine
