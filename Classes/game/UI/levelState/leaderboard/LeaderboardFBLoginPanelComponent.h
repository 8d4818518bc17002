#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace engine {
class LabelComponent;
}

namespace game {

/// Shows a player who is not logged in their own best score on the last played level, if they have one.
class LeaderboardFBLoginPanelComponent : public engine::SceneComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;

private:
    engine::LabelComponent* mHighScoreLabel = nullptr;
    engine::LabelComponent* mMeTextLabel = nullptr;
};

}  // namespace game
