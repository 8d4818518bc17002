/*
 * Prepares a push button so that it opens the map of the current city, or of a fixed override
 * city. Entering the scene connects the tap and progression signals, then sets the lock state and
 * the button's target, and may finally press the button by itself. A tap or an automatic start
 * also records the city as the current one. Merged or replaced progression repeats the set-up,
 * since both the city and its lock may have changed.
 */
#include "game/landingPage/LastCityPlayedButtonComponent.h"

#include "engine/components/rendering/SpriteComponent.h"
#include "engine/components/touch/Touchable.h"
#include "engine/components/transitions/LoadingTransitionStateParameters.h"
#include "engine/components/transitions/PushStateButtonComponent.h"
#include "engine/globals/CacheManager/Cache.h"
#include "engine/globals/CacheManager/Caches/TextureCache.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/mapState/MapStates.h"
#include "game/mapState/ProgressionMapComponentStateParameters.h"

namespace game {
namespace {

using Self = LastCityPlayedButtonComponent;

LevelProgressionManager& progression() { return gameGlobals().getLevelProgressionManager(); }
engine::TextureCache& textures() { return engine::cache<engine::TextureCache>(); }

}  // namespace

REGISTER_SERIALIZED_TYPE(LastCityPlayedButtonComponent);

void LastCityPlayedButtonComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&Self::mPushButton>("PushButton");
    registerMember<&Self::mCanAutoStartNextLevel>("CanAutoStartNextLevel");
    registerMember<&Self::mIsFromLevel>("IsFromLevel");
    registerMember<&Self::mUseTransition>("UseTransition");
    registerMember<&Self::mOverrideCity>("OverrideCity");
    registerMember<&Self::mShouldLockIfCityLocked>("ShouldLockIfCityLocked");
    registerMember<&Self::mShouldInvokeAutomatically>("ShouldInvokeAutomatically");
    registerMember<&Self::mLockObject>("LockObject");
    registerMember<&Self::mTintWhenLockedObject>("TintWhenLockedObject");
}

void LastCityPlayedButtonComponent::onAddedToScene() {
    ENGINE_ASSERT(mPushButton, "Must have a PushButton");
    engine::tapsOn(mPushButton).connect<&Self::makeCityCurrent>(this);
    progression().getProgressionMergedSignal().connect<&Self::refresh>(this);
    progression().getProgressionReplacedSignal().connect<&Self::refresh>(this);
    // Must come before the automatic start, which uses the state file and parameters that this
    // sets on the button.
    refresh();
    if (mShouldInvokeAutomatically) invokeOnceImagesAreLoaded();
}

void LastCityPlayedButtonComponent::onRemovedFromScene() {
    engine::tapsOn(mPushButton).disconnect<&Self::makeCityCurrent>(this);
    progression().getProgressionMergedSignal().disconnect<&Self::refresh>(this);
    progression().getProgressionReplacedSignal().disconnect<&Self::refresh>(this);
    // Needed when the component leaves while images are still loading, as the automatic start
    // would otherwise still be waiting.
    textures().getFinishedLoadingImageSignal().disconnect<&Self::onFinishedLoadingImage>(this);
}

// Asked afresh at each use, so without an override the answer follows the progression manager's
// current city.
std::string LastCityPlayedButtonComponent::getCityNameFileName() const {
    return mOverrideCity.empty() ? progression().getCurrentCityName() : mOverrideCity;
}

void LastCityPlayedButtonComponent::setCityToLoad() {
    engine::PushStateButtonComponent& button = getPushStateButton();
    // Built anew at each refresh, because it is handed over to the button or to the transition's
    // parameters.
    auto arrival = std::make_shared<ProgressionMapComponentStateParameters>(mCanAutoStartNextLevel, mIsFromLevel);
    if (mUseTransition) {
        button.setStateFileName(mapStates::MAP_LOADING_TRANSITION);
        // The button opens the loading state here, so the city's file name and its own parameters
        // travel inside that state's parameters. Without the transition the button opens the city
        // directly.
        button.setSceneStateParameters(
            std::make_shared<engine::LoadingTransitionStateParameters>(getCityNameFileName(), std::move(arrival)));
        button.setShouldPopAllStates(false);
    } else {
        button.setStateFileName(getCityNameFileName());
        button.setSceneStateParameters(std::move(arrival));
    }
}

void LastCityPlayedButtonComponent::checkShouldLock() {
    // With the option off, the lock object, the tint and the touch state stay as they are.
    if (!mShouldLockIfCityLocked) return;
    // A city counts as locked when it has no highest unlocked level, that is, when the name comes
    // back empty.
    const bool isLocked = progression().getHighestUnlockedLevelName(getCityNameFileName()).empty();
    engine::setTouchable(mPushButton, !isLocked);
    engine::setShownAndTouchable(mLockObject, isLocked);
    if (!mTintWhenLockedObject) return;
    if (auto* const sprite = mTintWhenLockedObject->getComponent<engine::SpriteComponent>()) {
        sprite->setColor(isLocked ? stage::GRAY : stage::WHITE);
    }
}

engine::PushStateButtonComponent& LastCityPlayedButtonComponent::getPushStateButton() const {
    return mPushButton->requireComponent<engine::PushStateButtonComponent>("Must have PushStateButtonComponent");
}

void LastCityPlayedButtonComponent::refresh() {
    checkShouldLock();
    setCityToLoad();
}

// With an override, this makes the override city the current one for the whole progression, not
// just for this button.
void LastCityPlayedButtonComponent::makeCityCurrent() const { progression().setCurrentCityName(getCityNameFileName()); }

// Records the city itself, since no tap has done so, then presses the button at once if no image
// is loading. Otherwise it waits for the texture cache's signal.
void LastCityPlayedButtonComponent::invokeOnceImagesAreLoaded() {
    makeCityCurrent();
    if (textures().getNumberOfLoadingImages() == 0) {
        getPushStateButton().invoke();
    } else {
        textures().getFinishedLoadingImageSignal().connect<&Self::onFinishedLoadingImage>(this);
    }
}

void LastCityPlayedButtonComponent::onFinishedLoadingImage(unsigned remaining, const std::string&) {
    // With three images loading, the calls that report 2 and 1 are ignored and the one that
    // reports 0 goes on.
    if (remaining != 0) return;
    // Disconnects before pressing the button, so that images loaded later cannot press it a second
    // time.
    textures().getFinishedLoadingImageSignal().disconnect<&Self::onFinishedLoadingImage>(this);
    getPushStateButton().invoke();
}

}  // namespace game
