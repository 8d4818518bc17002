#pragma once

#include <string>

#include "engine/globals/requestManager/RequestManager.h"
#include "game/requests/RequestViewCellComponent.h"

namespace game {

/// One row of the inbox: a request, with the time that a gift has left, or the count of those that do not fit.
class RequestInboxTableViewCellComponent : public RequestViewCellComponent {
public:
    void populateDataForIndex(int index);

    /// Empty for the row that counts the hidden requests.
    const std::string& getRequestId() const { return mRequestId; }

protected:
    void onRegisterSerializedMembers() override;

private:
    void populateAsFacebookRequestCell(const engine::RequestManager::request& request);
    void populateAsMoreHiddenRequestsCell(int hiddenCount);
    void populate(const std::string& title, const std::string& description, const std::string& iconSprite,
                  const std::string& iconAtlas, bool hasTimer);
    void showDisabled(const std::string& title, const std::string& description);
    void updateTimeRemaining();
    void showTimeRemaining();

    std::string mRequestId;
    int mMoreHiddenRequestsCellStartIndex = 49;

    engine::SceneObject* mDisableCellObject = nullptr;
    engine::SceneObject* mDisableCellTitle = nullptr;
    engine::SceneObject* mDisableCellDescription = nullptr;
    engine::SceneObject* mTimeRemainingObject = nullptr;
    engine::SceneObject* mCellBackgroundWithTimer = nullptr;
    engine::SceneObject* mTimerIcon = nullptr;
};

}  // namespace game
