#pragma once

#include "game/requests/RequestButtonComponent.h"

namespace game {

/// In a gate's dialog: asks friends for help with the gate or, once enough have given it, opens the gate.
class ZoneGateRequestButtonComponent : public RequestButtonComponent {
public:
    void setShouldUnlockZoneGateOnTap(bool shouldUnlock) { mShouldUnlockZoneGateOnTap = shouldUnlock; }

protected:
    void performMFSCall() override;
    void populateArgs(RequestArgs& args) override;

private:
    bool mShouldUnlockZoneGateOnTap = false;
};

}  // namespace game
