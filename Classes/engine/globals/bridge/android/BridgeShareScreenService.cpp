/*
 * Hands the text and the image path to a static Java method that opens the share screen, and
 * reports no result.
 */
#include "engine/globals/bridge/android/BridgeShareScreenService.h"

#include "engine/globals/bridge/android/JavaManager.h"

namespace engine {
namespace {

constexpr JavaManager JAVA("com.mervo.brevark.jni.managers.ShareScreenService");

}  // namespace

void BridgeShareScreenService::openShareScreenInternal(const std::string& text, const std::string& imagePath) {
    JAVA.callStatic("surfaceShareScreen", text, imagePath);
}

}  // namespace engine
