#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"
#include "engine/globals/leaderboardManager/LeaderboardManager.h"

namespace engine {
class ScrollViewComponent;
}

namespace game {

/// One city's page of the selector. In the middle a tap on it opens the city; at the side, it turns the page.
class CitySelectionComponent : public engine::BaseTriggerComponent {
public:
    /// The map that the page's button leads to; empty without a button.
    std::string getCityName() const;

    /// The city's place in the journey, or -1.
    int getCityIndex() const;

    void setLockedColorOnNodeAndAllChildren(stage::Node* node) const;

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void initializeUIElements();
    void showProgressBar() const;

    void fetchFriends();
    void onCityLeaderboardFetched(int code, engine::LeaderboardManager::Ranking ranking) const;

    int getPage() const;
    void onScroll(int page);
    void onAnimatedScrollStarted() const;
    void setUpButtonBehavior();
    void onCityTapped() const;

    stage::Color3 mLockedColor = stage::GRAY;
    engine::SceneObject* mLockOverlay = nullptr;
    engine::SceneObject* mPushStateButton = nullptr;
    engine::SceneObject* mSnapButton = nullptr;
    engine::SceneObject* mCityImageContainer = nullptr;
    engine::SceneObject* mScrollView = nullptr;
    std::vector<engine::SceneObject*> mFriendImageContainers;
    engine::SceneObject* mProgressBarSegment = nullptr;
    engine::SceneObject* mProgressBarIcon = nullptr;
    engine::SceneObject* mProgressBarSign = nullptr;
    engine::SceneObject* mProgressBarSignLabel = nullptr;
    engine::MessageTriggers mWillSnapToThisCityTriggers;

    engine::ScrollViewComponent* mPages = nullptr;
    bool mIsUnlocked = false;
    std::optional<int> mLastScrollIndex;  ///< None before the first scroll.
    std::shared_ptr<engine::LeaderboardManager::RankingDelegate> mLeaderboardDelegate;
};

}  // namespace game
