#pragma once

#include <memory>
#include <string>

#include "engine/globals/requestManager/RequestManager.h"
#include "engine/scenesCore/ISceneStateParameters.h"

namespace engine {

/// What the multi-friend selector is to ask for, and who hears the outcome.
class MFSStateParameters : public ISceneStateParameters {
public:
    using ResultCallback = std::weak_ptr<RequestManager::SendDelegate>;

    /// The identifier of the request's type.
    const std::string& getRequestID() const { return mRequestID; }
    /// The scene file shown above the grid.
    const std::string& getHeaderPath() const { return mHeaderPath; }
    /// The share of the grid, from 0 to 1, for friends who play.
    float getAppFriendsPercentage() const { return mAppFriendsPercentage; }
    const std::string& getSurfacedEventName() const { return mSurfacedEventName; }

    /// The selector hides the excluded friends, and adds the chosen ones to the recipients.
    const RequestManager::requestArgs& getRequestArgs() const { return mRequestArgs; }
    void setRequestArgs(RequestManager::requestArgs args) { mRequestArgs = std::move(args); }

    const ResultCallback& getResultCallback() const { return mResultCallback; }
    void setResultCallback(ResultCallback callback) { mResultCallback = std::move(callback); }

protected:
    void registerSerializedMembers() override;
    void onSerializedMembersAssigned() override;

private:
    std::string mRequestID;
    std::string mHeaderPath;
    float mAppFriendsPercentage = 0.5f;
    std::string mSurfacedEventName;
    RequestManager::requestArgs mRequestArgs;
    ResultCallback mResultCallback;
};

}  // namespace engine
