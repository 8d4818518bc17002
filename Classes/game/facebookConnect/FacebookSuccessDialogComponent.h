#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {
class LabelComponent;
}

namespace game {

/// On the root of the dialog that follows a login: reports the reward, and decides where its button leads.
class FacebookSuccessDialogComponent : public engine::SceneComponent {
public:
    /// Whether the button goes on to another state, or only closes the dialog.
    void setShouldPushState(bool push);

    /// Only for a login that tried for the reward.
    void setIncentiveGrantState(bool granted);

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onRemovedFromScene() override;

private:
    void track(const char* action) const;

    std::string mIncentiveFailedText;
    std::string mIncentiveSuccessText;
    engine::SceneObject* mOkayButton = nullptr;
    engine::LabelComponent* mDescriptionLabel = nullptr;

    std::string mEligibility;  ///< Empty unless the reward was tried for.
};

}  // namespace game
