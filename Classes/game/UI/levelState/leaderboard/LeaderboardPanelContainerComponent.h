#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// Holds the friends' scores of a level, or an invitation to log in until the player has done so.
class LeaderboardPanelContainerComponent : public engine::SceneComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override { stopWaitingForLogin(); }

private:
    void onFacebookLogin(const std::string& result);
    void stopWaitingForLogin();
    /// In place of the one that is showing.
    void showPanel(const std::string& sceneName);

    std::string mLeaderboardPanelFilePath;
    std::string mLeaderboardFBLoginPanelFilePath;
    engine::WeakPtr<engine::SceneObject> mPanel;
};

}  // namespace game
