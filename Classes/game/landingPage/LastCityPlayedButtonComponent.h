/*
 * Ties a button that pushes a scene state to the scene's life: hooks run when serialized members
 * are registered and when the owner enters or leaves the scene, and an image-loading callback
 * takes a count of what remains.
 */
#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {
// A reference return needs no more than the name; code that calls the button needs its full
// header.
class PushStateButtonComponent;
}

namespace game {

/// Points a push-state button at a city's map: the current city's, unless content names another.
class LastCityPlayedButtonComponent : public engine::SceneComponent {
public:
    std::string getCityNameFileName() const;
    void setCityToLoad();
    void checkShouldLock();

protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    engine::PushStateButtonComponent& getPushStateButton() const;
    void refresh();
    void makeCityCurrent() const;
    void invokeOnceImagesAreLoaded();
    void onFinishedLoadingImage(unsigned remaining, const std::string& path);

    // Null until assigned, like the other object pointers below.
    engine::SceneObject* mPushButton = nullptr;
    bool mCanAutoStartNextLevel = false;
    bool mIsFromLevel = false;
    bool mUseTransition = true;
    std::string mOverrideCity;
    bool mShouldLockIfCityLocked = false;
    bool mShouldInvokeAutomatically = false;
    engine::SceneObject* mLockObject = nullptr;
    engine::SceneObject* mTintWhenLockedObject = nullptr;
};

}  // namespace game
