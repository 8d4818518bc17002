#include "engine/globals/bridge/android/JavaDelegate.h"

#include <map>

#include "engine/utilities/UIUtilities.h"

namespace engine {
namespace {

// Only the game thread looks at these. A handle is a serial number, so a late or mistaken one finds nothing.
JavaDelegate::Handle gLastHandle = 0;
std::map<JavaDelegate::Handle, const JavaDelegate::Target*> gTargets;

}  // namespace

JavaDelegate::JavaDelegate(std::unique_ptr<Target> target) : mHandle(++gLastHandle), mTarget(std::move(target)) {
    gTargets.emplace(mHandle, mTarget.get());
}

JavaDelegate::~JavaDelegate() { gTargets.erase(mHandle); }

void JavaDelegate::post(Handle handle, int value, std::string text) {
    UIUtilities::runOnUiThread([handle, value, text = std::move(text)] {
        if (const auto found = gTargets.find(handle); found != gTargets.end()) (*found->second)(value, text);
    });
}

}  // namespace engine
