#include "game/landingPage/PushForceUpdateStateComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/Navigation.h"
#include "engine/globals/PlayerSuspensionManager.h"
#include "engine/globals/bridge/android/AppUpdateManager.h"

namespace game {
namespace {

constexpr char FORCE_UPDATE_STATE[] = "states/UI/initialization/forceUpdateState";

}  // namespace

REGISTER_SERIALIZED_TYPE(PushForceUpdateStateComponent);

void PushForceUpdateStateComponent::onAddedToScene() {
    engine::PlayerSuspensionManager& suspension = engine::globals().getPlayerSuspensionManager();
    if (suspension.isPlayerSuspended()) {
        suspension.showSuspensionDialog();
    } else if (engine::globals().getAppUpdateManager().doesAppRequireForceUpdate()) {
        // Our own state is still being pushed. Were it covered now, it would be entered afterwards and keep its keys.
        runAtNextStep([] { engine::pushSceneState(FORCE_UPDATE_STATE); });
    }
}

}  // namespace game
