#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// While the device is offline, switches a button's real work off and answers taps with the no-internet dialog.
class NetworkButtonComponent : public SceneComponent {
public:
    static constexpr char NO_INTERNET_DIALOG[] = "states/UI/payments/noInternetDialog";

    /// A change that comes while this component is disabled is noted, but never applied.
    void setEnabledStateForNetworkStatus(bool online);

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    void onTapped();

    std::string mOfflineDialogFileName;  ///< The no-internet dialog when empty.
    std::string mComponentToDisable;
    std::string mOfflineDialogText;
    bool mIsOnline = true;
};

}  // namespace engine
