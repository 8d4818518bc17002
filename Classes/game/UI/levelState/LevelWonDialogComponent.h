#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace game {

class LevelStatusManagerComponent;

/// Shows the score and the stars of a level that was won, beside the player's best.
class LevelWonDialogComponent : public engine::SceneComponent {
public:
    /// Fills the dialog. Call it before pushing the state.
    void setLevelStatusManager(LevelStatusManagerComponent* levelStatus);

    /// "mastery_star_" and the stars of this play.
    std::string getMasteryLevelAchievedStatsString() const;

protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void refresh();
    void fillShareText() const;
    void setUpButtons();
    void showResult() const;
    void showBestResult() const;

    void onReplayTapped();
    void onNextTapped();
    void viewCloseTracking(const char* action);
    void track(const char* element, const char* action, const std::string& attribute = {}) const;

    engine::SceneObject* mRetryButton = nullptr;
    engine::SceneObject* mNextLevelButton = nullptr;
    engine::SceneObject* mScoreLabel = nullptr;
    engine::SceneObject* mBestScoreLabel = nullptr;
    engine::SceneObject* mStarPanel = nullptr;
    engine::SceneObject* mBestScoreStarPanel = nullptr;
    engine::SceneObject* mVariableButton = nullptr;  ///< Shares the result, if it is a share button.

    engine::WeakPtr<LevelStatusManagerComponent> mLevelStatus;
};

}  // namespace game
