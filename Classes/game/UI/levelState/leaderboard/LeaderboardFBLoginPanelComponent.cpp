/*
 * Writes the player's score on the last played level and a default name into two labels when the
 * panel enters the scene.
 */
#include "game/UI/levelState/leaderboard/LeaderboardFBLoginPanelComponent.h"

#include "engine/components/rendering/LabelComponent.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"

namespace game {

REGISTER_SERIALIZED_TYPE(LeaderboardFBLoginPanelComponent);

void LeaderboardFBLoginPanelComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&LeaderboardFBLoginPanelComponent::mHighScoreLabel>("HighScoreLabel");
    registerMember<&LeaderboardFBLoginPanelComponent::mMeTextLabel>("MeTextLabel");
}

void LeaderboardFBLoginPanelComponent::onAddedToScene() {
    // Score and name belong together, so if either label is missing the other is left untouched.
    if (!mHighScoreLabel || !mMeTextLabel) return;
    const LevelProgressionManager& progression = gameGlobals().getLevelProgressionManager();
    const unsigned score = progression.getScoreForLevel(progression.getLastPlayedLevelName());
    // A score of 0 counts as no score. Both labels are then emptied, so the name does not stand
    // there alone.
    mHighScoreLabel->setString(score > 0 ? std::to_string(score) : "", true);
    mMeTextLabel->setString(score > 0 ? engine::AuthManager::DEFAULT_FACEBOOK_USERNAME : "", true);
}

}  // namespace game
