#pragma once

#include <string>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"
#include "game/UI/TapButton.h"
#include "game/facebookConnect/FacebookDialogs.h"

namespace game {

/// Logs out of Facebook when its owner is tapped, and tells how it went.
class FacebookLogoutButtonComponent : public TapButton<engine::BaseTriggerComponent> {
protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onTapped() override;

private:
    void onFacebookLogout(const std::string& result);
    void removeConnectingDialog() { mConnectingDialog.remove(); }

    engine::MessageTriggers mOnTappedTriggers;
    FacebookConnectingDialog mConnectingDialog;
};

}  // namespace game
