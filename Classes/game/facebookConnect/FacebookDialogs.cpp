#include "game/facebookConnect/FacebookDialogs.h"

#include <utility>

#include "engine/componentsCore/SceneObject.h"
#include "engine/globals/Globals.h"
#include "engine/globals/Navigation.h"
#include "engine/globals/StateManager.h"
#include "engine/scenesCore/SceneState.h"

namespace game {
namespace {

constexpr char CONNECTING[] = "states/UI/fbConnect/fbConnectConnecting";

}  // namespace

void FacebookConnectingDialog::show(const engine::SceneObject& owner) {
    mState = engine::pushSceneState(CONNECTING);
    owner.getRemovedFromSceneSignal().connectOnce<&FacebookConnectingDialog::remove>(this);
}

bool FacebookConnectingDialog::isOnTop() const {
    const auto state = mState.lock();
    return state && state == engine::globals().getStateManager().getCurrentState();
}

void FacebookConnectingDialog::remove() {
    if (const auto state = std::exchange(mState, {}).lock()) engine::globals().getStateManager().removeState(state);
}

}  // namespace game
