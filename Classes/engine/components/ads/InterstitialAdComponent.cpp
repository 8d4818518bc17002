/*
 * Asks for an interstitial when the base class calls `showAd`, provided that the player has got
 * far enough in one fixed city.
 */
#include "engine/components/ads/InterstitialAdComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/adManager/AdManager.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"

namespace engine {
namespace {

constexpr char FIRST_CITY[] = "states/maps/progression/paris";

}  // namespace

REGISTER_SERIALIZED_TYPE(InterstitialAdComponent);

void InterstitialAdComponent::onRegisterSerializedMembers() {
    BaseFullScreenAdComponent::onRegisterSerializedMembers();
    registerMember<&InterstitialAdComponent::mShowWhenLevelReached>("ShowWhenLevelReached");
}

void InterstitialAdComponent::showAd() {
    const int level = game::gameGlobals().getLevelProgressionManager().getHighestUnlockedLevelNumber(FIRST_CITY);
    // The threshold itself counts: with the default of 10, level 9 shows nothing and level 10
    // shows the ad.
    if (level >= mShowWhenLevelReached) globals().getAdManager().showInterstitialAd();
}

}  // namespace engine
