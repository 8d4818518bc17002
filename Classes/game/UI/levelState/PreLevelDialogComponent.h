#pragma once

#include <memory>
#include <string>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace engine {
class IState;
class LabelComponent;
}  // namespace engine

namespace game {

/// The goal card at the start of a level. It stays for a set time, plays its exit and closes itself.
class PreLevelDialogComponent : public engine::BaseTriggerComponent {
public:
    void setLabels(const std::string& title, const std::string& description);
    void setTitleLabelText(const std::string& text);
    void setDescriptionLabelText(const std::string& text);

    engine::SceneObject* getIconContainer() const { return mIconContainer; }

protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override { stopCountdown(); }
    void onTriggersFinished(int listId) override;

private:
    void update(float seconds);
    void stopCountdown();
    void dismiss();

    float mRemainingSeconds = 0.0f;
    engine::LabelComponent* mTitleLabel = nullptr;
    engine::LabelComponent* mDescriptionLabel = nullptr;
    engine::SceneObject* mIconContainer = nullptr;
    engine::MessageTriggers mExitTriggers;

    std::weak_ptr<engine::IState> mState;  ///< The card's own.
};

}  // namespace game
