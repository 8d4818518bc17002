// A patch server whose table of contents, and every file it lists, is the same outside text.

#include "engine/globals/Globals.h"
#include "engine/globals/assetManager/Patcher.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/utilities/StringUtilities.h"
#include "fuzz/FuzzedGame.h"
#include "stage/core/Settings.h"
#include "support/Game.h"

namespace {

const std::string PATCH_REQUESTS = "GET /patches";

std::string patchAddress() {
    return engine::StringUtilities::buildUrl({stage::Settings::get("patchUrl"), "production",
                                              engine::globals().getDeviceInfoManager().appVersion(), "android"});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::game();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    support::Game& game = fuzz::game();
    game.server.answer(PATCH_REQUESTS, 200, fuzz::text(data, size));
    {
        engine::Patcher patcher;
        patcher.patch(patchAddress());
        game.settle();
    }
    engine::Patcher::applyDownloads();
    fuzz::checkNothingWrittenOutside();

    // Whatever was taken in must not reach the screens that the next input runs beside.
    engine::Patcher::purgePatchedAndPartialContent();
    game.server.heal();
    return 0;
}
