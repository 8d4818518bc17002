#pragma once

#include <string>
#include <vector>

#include "game/UI/TapButton.h"

namespace game {

/// A button that asks Facebook for further read permissions, one request at a time.
class UpdateFacebookPermissionsButtonComponent : public TapButton<> {
protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onTapped() override;

private:
    void onRequestNewReadPermissions() { mIsInProgress = false; }
    void onKinloopError() { mIsInProgress = false; }

    bool mIsInProgress = false;
    std::vector<std::string> mPermissions;
};

}  // namespace game
