#pragma once

#include <memory>

#include "engine/globals/twitterManager/BaseTwitterManager.h"

namespace engine {

/// Logs in and tweets through the Java side. Answers come on the game thread, in a later frame.
class BridgeTwitterManager : public BaseTwitterManager {
public:
    BridgeTwitterManager();
    ~BridgeTwitterManager() override;

    bool hasSession() const override;
    void clearSession();

    void login(std::weak_ptr<TweetDelegate> caller);
    void loginAndTweet(const std::string& text, std::weak_ptr<TweetDelegate> caller) override;
    /// Tweets in the session that is already open.
    void update(const std::string& text, std::weak_ptr<TweetDelegate> caller);

private:
    class Impl;

    std::unique_ptr<Impl> mImpl;
};

}  // namespace engine
