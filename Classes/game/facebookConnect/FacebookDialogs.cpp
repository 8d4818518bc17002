#include "game/facebookConnect/FacebookDialogs.h"

#include <utility>

#include "engine/componentsCore/SceneObject.h"
#include "engine/globals/Globals.h"
#include "engine/globals/Navigation.h"
#include "engine/globals/StateManager.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/UIUtilities.h"

namespace game {
namespace {

constexpr char CONNECTING[] = "states/UI/fbConnect/fbConnectConnecting";

}  // namespace

void FacebookConnectingDialog::show(const engine::SceneObject& owner) {
    mState = engine::pushSceneState(CONNECTING);
    mWasOnTopWhenOwnerLeft = false;
    owner.getRemovedFromSceneSignal().connectOnce<&FacebookConnectingDialog::onOwnerRemoved>(this);
}

void FacebookConnectingDialog::onOwnerRemoved() {
    // The owner still hears an answer that comes in this frame, and may have a result to show for it.
    mWasOnTopWhenOwnerLeft = isOnTop();
    remove();
}

bool FacebookConnectingDialog::isOnTop() const {
    const auto state = mState.lock();
    return state && state == engine::globals().getStateManager().getCurrentState();
}

void FacebookConnectingDialog::remove() {
    if (const auto state = std::exchange(mState, {}).lock()) engine::globals().getStateManager().removeState(state);
}

void FacebookConnectingDialog::close(std::function<void()> showResult) {
    engine::StateManager& states = engine::globals().getStateManager();
    engine::UIUtilities::runAtNextStep(
        &states, [&states, state = std::exchange(mState, {}), wasOnTop = std::exchange(mWasOnTopWhenOwnerLeft, false),
                  showResult = std::move(showResult)] {
            const auto shown = state.lock();
            // What has come up meanwhile, such as a suspension, matters more than the result.
            const bool showsResult = wasOnTop || (shown && shown == states.getCurrentState());
            if (shown) states.removeState(shown);
            if (showsResult) showResult();
        });
}

}  // namespace game
