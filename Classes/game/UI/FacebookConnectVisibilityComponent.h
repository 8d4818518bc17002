#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// Shows its owner only to a player who is logged out of Facebook, or only to one who is logged in.
class FacebookConnectVisibilityComponent : public engine::SceneComponent {
public:
    void show(bool shown);

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    void onFacebookLogin(const std::string& result) { showOnSuccess(result, mShowWhenLoggedIn); }
    void onFacebookLogout(const std::string& result) { showOnSuccess(result, !mShowWhenLoggedIn); }
    void showOnSuccess(const std::string& result, bool shown);

    bool mShowWhenLoggedIn = false;
};

}  // namespace game
