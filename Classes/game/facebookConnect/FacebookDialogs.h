#pragma once

#include <memory>

namespace engine {
class SceneState;
}

namespace game {

/// The states that tell how a login or a logout has ended.
namespace facebookDialogs {

inline constexpr char SUCCESS[] = "states/UI/fbConnect/fbConnectSuccess";
inline constexpr char FAIL[] = "states/UI/fbConnect/fbConnectFail";
inline constexpr char FAIL_DEVICE_SETTINGS[] = "states/UI/fbConnect/fbConnectFailDeviceSettings";
inline constexpr char DISCONNECT_SUCCESS[] = "states/UI/fbConnect/fbDisconnectSuccess";

}  // namespace facebookDialogs

/// The screen that blocks the game while a login or a logout is under way.
class FacebookConnectingDialog {
public:
    void show();
    bool isOnTop() const;

    /// From wherever it lies in the stack: it has no button, so the player could never get past it.
    void remove();

private:
    std::weak_ptr<engine::SceneState> mState;
};

}  // namespace game
