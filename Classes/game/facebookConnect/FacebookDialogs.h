#pragma once

#include <functional>
#include <memory>

#include "engine/utilities/Liveness.h"

namespace engine {
class SceneObject;
class SceneState;
}  // namespace engine

namespace game {

/// The states that tell how a login or a logout has ended.
namespace facebookDialogs {

inline constexpr char SUCCESS[] = "states/UI/fbConnect/fbConnectSuccess";
inline constexpr char FAIL[] = "states/UI/fbConnect/fbConnectFail";
inline constexpr char FAIL_DEVICE_SETTINGS[] = "states/UI/fbConnect/fbConnectFailDeviceSettings";
inline constexpr char DISCONNECT_SUCCESS[] = "states/UI/fbConnect/fbDisconnectSuccess";

}  // namespace facebookDialogs

/// The screen that blocks the game while a login or a logout is under way.
///
/// It has no button, so the player could never get past it: it goes when the flow ends, and with the object that
/// opened it, whose flow can no longer end once that object has left the scene.
class FacebookConnectingDialog : public virtual engine::Liveness {
public:
    void show(const engine::SceneObject& owner);
    bool isOnTop() const;

    /// From wherever it lies in the stack.
    void remove();

    /// Ends the flow: at the next step the dialog goes, and `showResult` runs if the dialog was on top until then. The
    /// owner may be gone by that step, since the result itself can take it out of the scene, as a login does with the
    /// panel that offered it: so `showResult` must not need the owner.
    void close(std::function<void()> showResult);

private:
    void onOwnerRemoved();

    std::weak_ptr<engine::SceneState> mState;
    bool mWasOnTopWhenOwnerLeft = false;
};

}  // namespace game
