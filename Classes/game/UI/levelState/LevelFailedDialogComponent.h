#pragma once

#include <string>

#include "game/UI/levelState/LevelDialogComponent.h"

namespace engine {
class LabelComponent;
class PushStateButtonComponent;
}  // namespace engine

namespace game {

/// Tells why a level was lost, and offers another try to a player who has a life left.
class LevelFailedDialogComponent : public LevelDialogComponent {
public:
    /// Replaces the level's goal, which the dialog shows at first, with the reason for the loss.
    void setDescription(const std::string& text);

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;

private:
    void onRetryTapped();
    void onEnergyQuantityChanged(unsigned quantity, const std::string& reason);
    engine::PushStateButtonComponent& getRetryPushState() const;

    engine::SceneObject* mRetryButton = nullptr;
    engine::LabelComponent* mDescriptionLabel = nullptr;
};

}  // namespace game
