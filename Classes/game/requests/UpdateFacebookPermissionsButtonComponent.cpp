/*
 * Asks for the configured read permissions on a tap, then ignores taps until a signal reports new
 * permissions or an error.
 */
#include "game/requests/UpdateFacebookPermissionsButtonComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/newAuthManager/KinloopMasterDelegate.h"
#include "qpx/social/Kinloop.h"

namespace game {

using engine::globals;

REGISTER_SERIALIZED_TYPE(UpdateFacebookPermissionsButtonComponent);

void UpdateFacebookPermissionsButtonComponent::onRegisterSerializedMembers() {
    TapButton::onRegisterSerializedMembers();
    registerMember<&UpdateFacebookPermissionsButtonComponent::mPermissions>("Permissions");
}

void UpdateFacebookPermissionsButtonComponent::onInitialize() {
    TapButton::onInitialize();
    const auto& social = globals().getKinloopMasterDelegate();
    // Both signals clear mIsInProgress. Without the error one, a failed request would leave the
    // button ignoring taps.
    social.getRequestNewReadPermissionsSignal()
        .connect<&UpdateFacebookPermissionsButtonComponent::onRequestNewReadPermissions>(this);
    social.getErrorSignal().connect<&UpdateFacebookPermissionsButtonComponent::onKinloopError>(this);
}

void UpdateFacebookPermissionsButtonComponent::onTapped() {
    // The exchange sets the flag and returns its old value, so the first tap goes on and a second
    // one stops here.
    if (std::exchange(mIsInProgress, true)) return;
    QPX::Kinloop::requestNewReadPermissions(mPermissions, nullptr);
}

}  // namespace game
