/*
 * Chooses which sign-in buttons the landing page shows, from the player's Facebook and achievement
 * sign-in states. It works them out on initializing, on entering the scene, and whenever one of
 * the connected sign-in signals fires. The signals only prompt a refresh, which reads both states
 * anew, so their order does not matter.
 */
#include "game/landingPage/LandingSocialNetworkButtonVisibilityComponent.h"

#include "engine/components/touch/Touchable.h"
#include "engine/globals/ExperimentManager.h"
#include "engine/globals/ExperimentNames.h"
#include "engine/globals/Globals.h"
#include "engine/globals/bridge/android/AchievementService.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"

namespace game {
namespace {

using engine::AuthManager;
using engine::globals;
using Self = LandingSocialNetworkButtonVisibilityComponent;

// Both conditions must hold: the experiment is off and the game was installed from the Google Play
// Store.
bool mayOfferAchievements() {
    return !globals().getExperiment().isEnabled(engine::experiments::GOOGLEPLAY_LOGIN_LANDINGPAGE) &&
           globals().getDeviceInfoManager().installationSource() == engine::BridgeDeviceInfoManager::GOOGLE_PLAY_STORE;
}

const engine::SignalDispatcher<bool>& achievementsSignInSignal() {
    return globals().getAchievementService().getAchievementAuthenticationStatusChangedSignal();
}

}  // namespace

REGISTER_SERIALIZED_TYPE(LandingSocialNetworkButtonVisibilityComponent);

void LandingSocialNetworkButtonVisibilityComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&Self::mLongFacebookButton>("LongFacebookButton");
    registerMember<&Self::mShortFacebookButton>("ShortFacebookButton");
    registerMember<&Self::mShortAchievementButton>("ShortAchievementButton");
}

void LandingSocialNetworkButtonVisibilityComponent::onAddedToScene() {
    AuthManager::getFacebookLoginSignal().connect<&Self::refresh>(this);
    AuthManager::getFacebookLogoutSignal().connect<&Self::refresh>(this);
    achievementsSignInSignal().connect<&Self::refresh>(this);
    // Start-up builds the page early, and a sign-in may have ended since.
    refresh();
}

// Mirrors onAddedToScene: a signal connected there needs its disconnect here.
void LandingSocialNetworkButtonVisibilityComponent::onRemovedFromScene() {
    AuthManager::getFacebookLoginSignal().disconnect<&Self::refresh>(this);
    AuthManager::getFacebookLogoutSignal().disconnect<&Self::refresh>(this);
    achievementsSignInSignal().disconnect<&Self::refresh>(this);
}

void LandingSocialNetworkButtonVisibilityComponent::refresh() {
    refreshButtonVisibility(globals().getAuthManager().isFBAuthenticated(),
                            globals().getAchievementService().isAuthenticatedForAchievements());
}

void LandingSocialNetworkButtonVisibilityComponent::refreshButtonVisibility(bool facebook, bool achievements) {
    // Decides the layout. With neither signed in and achievements on offer, both short buttons
    // show; if achievements are not on offer, the long Facebook button stands alone. Once Facebook
    // is signed in, both of its buttons go and only the achievement button can remain. The long
    // and the short Facebook button exclude each other.
    const bool offersAchievements = !achievements && mayOfferAchievements();
    engine::setShownAndTouchable(mLongFacebookButton, !facebook && !offersAchievements);
    engine::setShownAndTouchable(mShortFacebookButton, !facebook && offersAchievements);
    engine::setShownAndTouchable(mShortAchievementButton, offersAchievements);
}

}  // namespace game
