#pragma once

#include <vector>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {
class LabelComponent;
class SpriteComponent;
}  // namespace engine

namespace game {

/// One day of the daily bonus: its number, its gift and how long it is until then.
///
/// Each label's text from the scene file is the caption that the value is appended to.
class LoginStreakPanelComponent : public engine::SceneComponent {
public:
    static constexpr char MESSAGE_RECORD_TWEET[] = "RecordTweet";

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;

private:
    void onRecordTweet();

    int mDaysAhead = 0;  ///< 0 is the gift that can be claimed next.
    engine::SceneObject* mDayLabelObject = nullptr;
    engine::SceneObject* mQuantityLabelObject = nullptr;
    engine::SceneObject* mTimerLabelObject = nullptr;
    engine::SceneObject* mTweetButton = nullptr;
    std::vector<engine::SceneObject*> mIconObjects;

    engine::LabelComponent* mDayLabel = nullptr;
    engine::LabelComponent* mQuantityLabel = nullptr;
    engine::LabelComponent* mTimerLabel = nullptr;
    std::vector<engine::SpriteComponent*> mIcons;
};

}  // namespace game
