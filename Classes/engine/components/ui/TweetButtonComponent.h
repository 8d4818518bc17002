#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"
#include "engine/globals/globalValueRegistry/GlobalValues.h"
#include "engine/globals/twitterManager/BaseTwitterManager.h"
#include "engine/utilities/InputLock.h"

namespace engine {

/// Tweets the next text of a set when its owner is tapped, and plays the triggers of the outcome.
///
/// It publishes a global value, so only one may exist at a time.
class TweetButtonComponent : public BaseTriggerComponent {
public:
    /// What the platform said of the last attempt; empty before the first.
    std::string getLastMessage() const { return mLastResult.message; }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onEnabled() override;
    void onDisabled() override;
    void onRemovedFromScene() override;

private:
    void onTapped();
    void showProgress();
    void tweet();
    void onTryTweet(const BaseTwitterManager::result& result);
    const MessageTriggers& getTriggersFor(int code) const;

    std::string mTweetSet;
    MessageTriggers mTweetedTriggers;
    MessageTriggers mTweetedFailedTriggers;
    MessageTriggers mLoginFailedTriggers;
    MessageTriggers mLoginCancelledTriggers;

    BaseTwitterManager::result mLastResult;
    std::shared_ptr<BaseTwitterManager::TweetDelegate> mResultDelegate;
    std::shared_ptr<SceneState> mProgressState;
    std::optional<InputLock> mInputLock;
    std::optional<GlobalValues> mValues;
};

}  // namespace engine
