#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {
class LabelComponent;
class SpriteComponent;
}  // namespace engine

namespace game {

/// Keeps the inbox fresh while its button is on screen, and shows on a badge how much is waiting.
class RequestInboxButtonComponent : public engine::SceneComponent {
public:
    /// Opens the inbox once, when the badge is next brought up to date.
    void setAutoOpenInboxOnRequestRetrieval(bool autoOpen) { mShouldAutoOpen = autoOpen; }

    /// Where analytics files a tap on the button.
    static std::string getKingdom();

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;
    void onEnabled() override { showNotificationIfInboxRequestsExist(); }

private:
    void showNotificationIfInboxRequestsExist();
    void refreshRequests();
    void onFacebookLogin(const std::string& result);
    void onNetworkConnectionStatusChanged();

    engine::LabelComponent* mRequestAmountLabel = nullptr;
    engine::SpriteComponent* mRequestAmountBadge = nullptr;
    bool mShouldAutoOpen = false;
};

}  // namespace game
