#include "engine/globals/bridge/android/URLManager.h"

#include "engine/globals/bridge/android/JavaManager.h"

namespace engine {
namespace {

constexpr JavaManager JAVA("com.mervo.brevark.jni.managers.URLManager");

}  // namespace

bool URLManager::openURL(const std::string& url) { return JAVA.callStatic<bool>("openURL", url); }

}  // namespace engine
