/*
 * Declares a level dialog that reaches its scene objects and components through raw pointers,
 * which keep nothing alive, and shares ownership of two parameter objects. Power-ups go in and out
 * through a pair of calls keyed by a path string.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/UI/levelState/LevelDialogComponent.h"

namespace engine {
class LabelComponent;
class PushStateButtonComponent;
class TouchComponent;
}  // namespace engine

namespace game {

class LevelStartDialogStateParameters;
class LevelStartStateParameters;
class SelectPowerUpButtonComponent;

/// Presents a level before it is played, and hands it the power-ups that the player picks.
class LevelStartDialogComponent : public LevelDialogComponent {
public:
    /// Both take the path of the power-up's scene object.
    void addPowerUpToSceneParameters(const std::string& name);
    void removePowerUpFromSceneParameters(const std::string& name);

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void describeLevel();
    void makeCloseButtonOpenMap() const;
    std::vector<SelectPowerUpButtonComponent*> getPowerUpButtons() const;
    unsigned getStarsEarned() const;
    void onStartTapped() const;
    void track(const char* element, const char* action) const;

    // Null until assigned, like the other single pointers here, so code that can run before that
    // has to check.
    engine::SceneObject* mPushButtonObject = nullptr;
    engine::SceneObject* mCloseButton = nullptr;
    std::vector<engine::SceneObject*> mPowerUpButtons;
    engine::LabelComponent* mGoalLabel = nullptr;
    engine::LabelComponent* mTitleLabel = nullptr;
    engine::SceneObject* mStarPanel = nullptr;

    engine::PushStateButtonComponent* mPushButton = nullptr;
    engine::TouchComponent* mPushButtonTouchComponent = nullptr;
    // Shared ownership: a change made through this pointer is seen by every other holder of the
    // same object.
    std::shared_ptr<LevelStartDialogStateParameters> mSceneParams;
    std::shared_ptr<LevelStartStateParameters> mLevelParameters;
};

}  // namespace game
