#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

class TouchComponent;

/// Switches the owner's touch component when the message that the scene file names arrives.
class BaseTouchSetDelegateComponent : public SceneComponent {
protected:
    void onRegisterSerializedMembers() override;
    TouchComponent& getTouchComponent() const;

    std::string mMessageName;
};

class TouchSetDisabledDelegateComponent : public BaseTouchSetDelegateComponent {
protected:
    void onInitialize() override;

private:
    void setDisabled();
};

class TouchSetEnabledDelegateComponent : public BaseTouchSetDelegateComponent {
protected:
    void onInitialize() override;

private:
    void setEnabled();
};

}  // namespace engine
