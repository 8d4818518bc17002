#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// Shows its owner only to a player who is signed out of the achievement service, or only to one who is signed in.
class AchievementServiceConnectVisibilityComponent : public engine::SceneComponent {
public:
    void show(bool isAuthenticated);

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    void onAuthenticationStatusChanged(bool isAuthenticated);

    bool mShowWhenLoggedIn = false;
    bool mOnlyShowOnAndroid = false;  ///< Always met on this platform.
    bool mOnlyShowOnIOS = false;
};

}  // namespace game
