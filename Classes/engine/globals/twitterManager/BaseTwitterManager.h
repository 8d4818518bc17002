#pragma once

#include <memory>
#include <string>

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/globalValueRegistry/GlobalValues.h"

namespace engine {

class SceneObject;
class TwitterManagerData;

/// Supplies the texts of tweets, and of the screens that offer a reward for one. The platform's subclass tweets.
class BaseTwitterManager : public BaseGlobal {
public:
    /// How a login or a tweet ended. Any code but these three means that the tweet failed.
    struct result {
        static constexpr int TWEETED = 1;
        static constexpr int LOGIN_FAILED = 2;
        static constexpr int LOGIN_CANCELLED = 3;

        int code = 0;
        std::string message;
    };
    using TweetDelegate = Delegate<result>;

    static constexpr char TWITTER_DATA_STORAGE_KEY[] = "TwitterManagerData";
    static constexpr char TWITTER_OUT_OF_LIVES_CONFIG_DATA[] = "twitter/twitterFreeLifeConfigData";
    static constexpr char TWITTER_POWER_UP_CONFIG_DATA[] = "twitter/twitterPowerUpConfigData";
    static constexpr char TWITTER_OUT_OF_LIVES_EVENT_KEY[] = "TweetedTwitterOutOfLives";
    static constexpr char TWITTER_POWER_UP_EVENT_KEY[] = "TweetedTwitterPowerUp";

    // The named values that content can quote.
    static constexpr char TWITTER_AUTH_STATUS_VALUE_KEY[] = "TwitterManager::getAuthStatus";
    static constexpr char TWITTER_OUT_OF_LIVES_COOLDOWN_REMAINING_TEXT[] =
        "TwitterManager::getOutOfLivesCooldownCurrentText";
    static constexpr char TWITTER_POWER_UP_COOLDOWN_REMAINING_TEXT[] = "TwitterManager::getPowerUpCooldownCurrentText";
    static constexpr char TWITTER_POWER_UP_COOLDOWN_TOTAL_TEXT[] = "TwitterManager::getPowerUpCooldownTotalText";
    static constexpr char TWITTER_GET_LAST_TEMPLATE_USED_ID[] = "TwitterManager::getLastTemplateUsedID";
    static constexpr char TWITTER_GET_POWER_UP_METER_INCREMENT[] = "TwitterManager::getPowerUpMeterIncrement";
    static constexpr char TWITTER_GET_POWER_UP_METER_INCREMENT_TEXT[] = "TwitterManager::getPowerUpMeterIncrementText";
    static constexpr char TWITTER_GENERATE_RANDOM_URL_ARGS[] = "TwitterManager::generateRandomUrlArgs";

    static constexpr char TWITTER_COOLDOWN_DEFAULT_TEXT[] = "a bit";
    static constexpr char TWITTER_COOLDOWN_HOUR_TEXT[] = " hour";
    static constexpr char TWITTER_COOLDOWN_HOURS_TEXT[] = " hours";
    static constexpr char TWITTER_COOLDOWN_MINUTE_TEXT[] = " minute";
    static constexpr char TWITTER_COOLDOWN_MINUTES_TEXT[] = " minutes";
    static constexpr char TWITTER_INCREMENT_UNIT_TEXT[] = " unit";
    static constexpr char TWITTER_INCREMENT_UNITS_TEXT[] = " units";
    static constexpr int TWITTER_RANDOM_URL_ARGS_LENGTH = 3;

    BaseTwitterManager();
    ~BaseTwitterManager() override;

    void setupInitializationPhases(InitializationManagerComponent* component) override;

    virtual void loginAndTweet(const std::string& text, std::weak_ptr<TweetDelegate> caller) = 0;
    virtual bool hasSession() const = 0;
    std::string getAuthStatus() const;

    /// The next text of the `TwitterTemplateData` of that config key, with its values as `context` sees them.
    std::string getTemplateWithReplacedSymbols(const std::string& recordName, SceneObject* context);
    std::string getLastTemplateUsedID() const { return mLastTemplateUsedID; }
    /// An ending for a link that keeps two tweets from being refused as duplicates.
    std::string generateRandomUrlArgs() const;

    int getOutOfLivesCooldownTotalSeconds() const;
    int getPowerUpCooldownTotalSeconds() const;
    int getPowerUpMeterIncrement() const;

    std::string getOutOfLivesCooldownRemainingText() const;
    std::string getPowerUpCooldownRemainingText() const;
    std::string getPowerUpCooldownTotalText() const;
    std::string getPowerUpMeterIncrementText() const;
    /// Such as "5 minutes" or "1 hour", rounded up.
    static std::string getRemainingCooldownText(int seconds);

private:
    void initialize();

    std::unique_ptr<TwitterManagerData> mData;
    GlobalValues mValues;
    std::string mLastTemplateUsedID;
};

}  // namespace engine
