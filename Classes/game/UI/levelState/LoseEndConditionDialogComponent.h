#pragma once

#include <memory>
#include <string>

#include "engine/componentsCore/SceneComponent.h"
#include "stage/input/Listeners.h"

namespace engine {
class LabelComponent;
class TouchComponent;
}  // namespace engine

namespace game {

class BaseLoseEndConditionDialogData;

/// The last chance before a loss: buy more moves or time, or give up. The offer in the state's parameters has the
/// texts, and does the buying.
class LoseEndConditionDialogComponent : public engine::SceneComponent {
public:
    void setTitle(const std::string& text);
    void setSubtitle(const std::string& text);
    void setBuyButtonLabel(const std::string& text);
    void setTokenCost(int cost);

protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void onBuyTapped();
    void onBuyActionsFinished();
    void onGiveUpTapped();
    void onGiveUpKeyReleased(stage::KeyCode key);
    void onUpdateNetworkStatus(bool isOnline) { mIsOnline = isOnline; }

    engine::TouchComponent& getBuyTouch() const;
    engine::TouchComponent& getGiveUpTouch() const;
    void trackDialog(const char* action) const;

    engine::LabelComponent* mTitleLabel = nullptr;
    engine::LabelComponent* mSubtitleLabel = nullptr;
    engine::SceneObject* mBuyButton = nullptr;
    engine::LabelComponent* mBuyButtonLabel = nullptr;
    engine::LabelComponent* mBuyButtonTokenLabel = nullptr;
    engine::SceneObject* mGiveUpButton = nullptr;

    int mTokenCost = 0;
    bool mIsOnline = true;
    std::shared_ptr<BaseLoseEndConditionDialogData> mDialogData;
};

}  // namespace game
