#pragma once

#include <optional>

#include "engine/componentsCore/EngineComponentBuilder.h"
#include "engine/componentsCore/SceneComponent.h"

namespace game {

class BaseTutorialTransitionConditionComponent;

/// Shows a level's tutorial steps one after another, with tilt locked. It lives on the level's root.
///
/// The complete signal fires even for a tutorial that is not shown, so nobody waits for it in vain. A level that is
/// won, lost or quit ends its tutorial too, since the dialogs that follow lie over the level and the step would wait
/// beneath them for a move that can no longer come.
class TutorialComponent : public engine::SceneComponent {
public:
    class Builder : public engine::IEngineComponentBuilder {
    public:
        Builder(std::string name, std::vector<std::string> steps) : mName(std::move(name)), mSteps(std::move(steps)) {}
        std::unique_ptr<engine::EngineComponent> build() const override;

    private:
        std::string mName;
        std::vector<std::string> mSteps;
    };

    void goToNextTutorialStep();
    void endTutorial();
    bool isTutorialOver() const { return mIsTutorialOver; }

    const engine::SignalDispatcher<>& getTutorialReadySignal() const { return mTutorialReadySignal; }
    const engine::SignalDispatcher<>& getTutorialCompleteSignal() const { return mTutorialCompleteSignal; }

protected:
    void onRegisterSerializedMembers() override;
    void onEnabled() override;
    void onDisabled() override;
    void onAddedToScene() override;

private:
    void onTransitionConditionMet();
    void onTutorialStepEnded();
    void onLevelEnded();

    void addSkipButton();
    void showStep(const std::string& sceneName);
    void finishAllSteps();
    void setOverlayEnabled(bool enabled);
    void lockTilt();
    void restoreTilt();
    void listenForLevelEnd();
    BaseTutorialTransitionConditionComponent* getTransitionCondition() const;

    std::string mName;  ///< What the player's progress knows this tutorial by.
    std::vector<std::string> mTutorialSteps;
    int mMarkAsCompleteAtStep = -1;  ///< From the start of this step on, the tutorial is never shown again.

    engine::WeakPtr<engine::SceneObject> mSkipButton;
    engine::WeakPtr<engine::SceneObject> mCurrentStep;
    int mCurrentStepIndex = -1;
    bool mHasCurrentStepEnded = false;    ///< Its exit is over, and it waits only for the board to rest.
    std::optional<bool> mWasTiltEnabled;  ///< Set once tilt has been locked.
    bool mIsTutorialOver = false;
    bool mIsLevelOver = false;
    engine::SignalDispatcher<> mTutorialReadySignal;
    engine::SignalDispatcher<> mTutorialCompleteSignal;
};

}  // namespace game
