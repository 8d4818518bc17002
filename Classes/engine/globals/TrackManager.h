#pragma once

#include <json/value.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/TrackingVocabulary.h"

namespace QPX::Net {
struct Response;
}

namespace engine {

/// The analytics client: queues events and sends them in batches. What cannot be sent survives a restart.
///
/// Events may be logged on any thread. Mind the ranks: `logCount` takes them from coarse to fine, the other events in
/// alphabetical order. When the queue is too long to store whole, the higher priorities are kept.
class TrackManager : public BaseGlobal {
public:
    using Text = const std::string&;
    using Texts = const std::vector<std::string>&;

    static constexpr char PENDING_CACHE_KEY[] = "VendriPendingCacheKey";

    ~TrackManager() override;

    void setupInitializationPhases(InitializationManagerComponent* component) override;

    void logCount(Text counter, Text kingdom, Text phylum = {}, Text className = {}, Text family = {}, Text genus = {},
                  Text value = {}, Text attribute = {}, int priority = 0);
    void logCountDetailNumbers(const std::vector<int>& numbers, Texts strings, bool sampleByUser, double sampleRate,
                               int priority);
    void logCountDetailNumbers(const std::vector<int>& numbers, Texts strings, int priority);
    void logMilestone(Text milestone, Text value, int priority);
    void logLevel(Text level, int priority);

    void logLanguage(Text language, Text value1, int priority);
    void logLanguage(Text language, Text value1, bool isChanged, int priority);
    void logLanguage(Text className, Text family, Text genus, Text kingdom, Text language, Text phylum, Text value1,
                     int priority);
    void logDemographic(Text userName, Text email, int age, Text firstName, Text lastName, Text gender, Text locale,
                        Text ipCountry, int priority);
    void logUserAgent(Text userAgent, Text browser, Text locale, Text os, Text version, int priority);

    void logAssociate(Text attribute, Text value1, Text className, Text family, Text genus, Text kingdom, Text phylum,
                      int priority);
    void logAssociate(Text attribute, Text value1, int priority);
    void logAssociate(Text attribute, Texts values, Text className, Text family, Text genus, Text kingdom, Text phylum,
                      int priority);
    void logAssociate(Text attribute, Texts values, int priority);
    void logAssociate(Text overrideSnid, Text snUid, Text attribute, Texts values, Text className, Text family,
                      Text genus, Text kingdom, Text phylum, int priority);
    void logAssociate(Text attribute, Texts values, Text className, Text family, Text genus, Text kingdom, Text phylum,
                      Text overrideSnid, Text qid, int priority);

    void logSocialNetworkTransition(int value2, Text value3, int priority);
    void logNumFriends(Text metric, Text experimentName, int numFriends, int priority);
    void logNumFriends(Text metric, int numFriends, int priority);
    void logSocial(Text action, Text actionObject, int amount, Text attribute, Text className, Text family, Text genus,
                   Text kingdom, Text phylum, int targetSnid, Texts targetQids, int priority);
    void logMessage(Texts toQids, Text channel, Text status, long fromTime, Text key1, Text key2, Text key3, Text key4,
                    Text key5, int priority);
    void logMessageClick(Text sendKey, Text channel, Text key1, Text key2, Text key3, Text key4, Text key5,
                         int priority);

    void logVisit(Text channel, Text className, Text family, Text genus, Text kingdom, Text phylum, int priority);
    void logVisit(int priority);
    void logSession(Text className, Text family, Text genus, Text kingdom, Text phylum, int priority);
    void logSession(int priority);
    void logInstall(Text channel, Text className, Text family, Text genus, Text kingdom, Text phylum, int priority);
    void logInstall(Text channel, int priority);

    void logGoodsPurchased(Text currency, int amount, Text className, Text currencyFlow, Text family, Text genus,
                           Text goodsName, Text goodsType, Text goodsSubType, Text itemCode, Text kingdom, Text phylum,
                           int totalAmount, int priority);
    void logGoodsUse(Text currency, int amount, Text className, Text currencyFlow, Text family, Text genus,
                     Text goodsName, Text goodsType, Text goodsSubType, Text kingdom, Text phylum, int totalAmount,
                     Text useType, int priority);
    void logEconomy(Text currency, int amount, Text className, Text currencyFlow, Text family, Text genus, Text kingdom,
                    Text phylum, int totalAmount, int priority);
    void logPayment(Text currency, int amount, Text kingdom, Text phylum, Text provider, Text transactionId,
                    int totalAmount, int priority);

    /// Stamps a finished event with the time and queues it.
    void logMultiToLocal(Json::Value& event);

    /// A copy of the events that wait to be sent, oldest first.
    std::vector<Json::Value> getPendingEvents() const;

    /// Sends the whole queue, if the player is online and logged in. Game thread only, like all that follows.
    void logMultiToServer();
    void flushStats() { logMultiToServer(); }

    void savePending();
    void loadPending();

private:
    void initialize();
    void onTimer();
    void onNetworkConnectionStatusChanged(bool isOnline);
    void onApplicationBecomeInactive();

    void log(const char* kind, Json::Value fields, int priority);
    Json::Value takeBatch();
    static Json::Value envelopeOf(const Json::Value& batch);
    void onBatchAnswered(const Json::Value& batch, const QPX::Net::Response& response);

    /// Appends the objects of a JSON array, and returns the queue's new length.
    std::size_t enqueueAll(const Json::Value& events);

    mutable std::mutex mQueueMutex;
    std::vector<Json::Value> mQueue;
};

}  // namespace engine
