/*
 * Hands the serialized address to the URL manager on a tap that `TapButton` lets through, which it
 * does only while the component is enabled. If the manager reports failure, the Facebook failure
 * state is pushed so that the player sees a reaction.
 */
#include "game/UI/OpenURLButtonComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/Navigation.h"
#include "engine/globals/bridge/android/URLManager.h"
#include "engine/utilities/Logger.h"
#include "game/facebookConnect/FacebookDialogs.h"

namespace game {

using engine::globals;

REGISTER_SERIALIZED_TYPE(OpenURLButtonComponent);

void OpenURLButtonComponent::onRegisterSerializedMembers() {
    TapButton::onRegisterSerializedMembers();
    registerMember<&OpenURLButtonComponent::mURL>("URL");
}

void OpenURLButtonComponent::onTapped() {
    if (globals().getURLManager().openURL(mURL)) return;
    LOG(FailedAction) << "URLManager::openURL failed, no internet connection";
    engine::pushSceneState(facebookDialogs::FAIL);
}

}  // namespace game
