#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"
#include "engine/utilities/DetachableView.h"

namespace engine {
class LabelComponent;
}

namespace game {

/// All of the inbox around its table: the text for an empty one, the accept-all buttons and the offer to connect.
class RequestInboxComponent : public engine::SceneComponent {
public:
    /// For analytics, which tells players who are offered the incentive from the others.
    const std::string& getFlowName() const;
    const std::string& getPhylumName() const;

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onEnabled() override;

private:
    void updateTableContents();
    void updateButtonState();
    void updateNoRequestsLabel();

    std::string mConnectToFacebookText;
    std::string mNoNewMessagesText;
    std::string mIncentiveFlowName;
    std::string mNonIncentiveFlowName;
    std::string mIncentivePhylumName;
    std::string mNonIncentivePhylumName;

    engine::LabelComponent* mNoRequestsLabel = nullptr;
    engine::LabelComponent* mIncentivizedFacebookCellTokenLabel = nullptr;
    engine::SceneObject* mIncentivizedFacebookCell = nullptr;
    engine::SceneObject* mAcceptAllButton = nullptr;
    engine::SceneObject* mDisabledAcceptAllButton = nullptr;
    engine::DetachableView mIncentiveView;
};

}  // namespace game
