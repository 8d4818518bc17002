#pragma once

#include "engine/components/ads/BaseStateAdComponent.h"

namespace engine {

/// The base of the ads that cover the screen: shown a frame after the owner appears and, if asked, on each return.
class BaseFullScreenAdComponent : public BaseStateAdComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onStateEntered() override;

    virtual void showAd() = 0;

private:
    void showAtNextStep();

    bool mShowWhenStateEntered = true;
    bool mIsShowPending = false;
};

}  // namespace engine
