// The fields of each kind of analytics event. Queueing and sending are in TrackManager.cpp.

#include "engine/globals/Globals.h"
#include "engine/globals/SessionStatsManager.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/bridge/android/CrittercismManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/utilities/StringUtilities.h"
#include "engine/utilities/TimeUtilities.h"

namespace engine {
namespace {

using Text = TrackManager::Text;
using Texts = TrackManager::Texts;

// Applies to numbers and strings separately: ten numbers give `number1` to `number8`, and the last
// two are dropped.
constexpr std::size_t MAX_DETAILS = 8;
constexpr std::size_t MAX_VALUES = 4;
// Sent as the start of a session whose length is not known.
constexpr Json::Int64 UNKNOWN_TIME = -1;

/// Builds the fields of an event in one expression.
class Fields {
public:
    Fields& add(const std::string& name, Json::Value value) {
        mFields[name] = std::move(value);
        return *this;
    }

    // All five are plain text in alphabetical order, so the compiler does not notice two that are
    // swapped. Empty ones are still sent, as empty text.
    Fields& addRanks(Text className, Text family, Text genus, Text kingdom, Text phylum) {
        return add("class", className)
            .add("family", family)
            .add("genus", genus)
            .add("kingdom", kingdom)
            .add("phylum", phylum);
    }

    Fields& addAmounts(Text currency, int amount, int totalAmount) {
        return add("currency1", currency).add("amount1", amount).add("totalAmount", totalAmount);
    }

    Fields& addGoods(Text name, Text type, Text subType) {
        return add("goodsName", name).add("goodsType", type).add("goodsSubType", subType);
    }

    /// Fills `prefix` + "1", `prefix` + "2" and so on. The service knows only `limit` such names.
    template <typename Item>
    Fields& addNumbered(const char* prefix, const std::vector<Item>& items, std::size_t limit = SIZE_MAX) {
        // Numbering starts at 1: with the prefix `value`, the items a and b become `value1` and
        // `value2`. An empty list adds no field at all.
        for (std::size_t i = 0; i < std::min(items.size(), limit); ++i) add(prefix + std::to_string(i + 1), items[i]);
        return *this;
    }

    Fields& addList(const char* name, Texts items) {
        // Typed as an array first, so that an empty list is sent as an empty array and not as
        // null.
        Json::Value list(Json::arrayValue);
        for (Text item : items) list.append(item);
        return add(name, std::move(list));
    }

    // Lets a finished chain be passed straight to `log`. It moves the fields out, so convert an
    // object only once, at the end.
    operator Json::Value() { return std::move(mFields); }

private:
    Json::Value mFields;
};

// The shared part of the associate events. It returns the builder and not the finished JSON, so
// that callers can add fields of their own. Values after the fourth are dropped.
Fields association(Text attribute, Texts values, Text className, Text family, Text genus, Text kingdom, Text phylum) {
    return Fields()
        .add("attribute", attribute)
        .addNumbered("value", values, MAX_VALUES)
        .addRanks(className, family, genus, kingdom, phylum);
}

// The session manager gives a length, so the start is counted back from `now`: 1000 with a length
// of 40 gives 960. A length of 0, also used while that manager is not initialized yet, gives -1
// instead of a start equal to the end.
Json::Int64 sessionStartTime(Json::Int64 now) {
    const SessionStatsManager& session = globals().getSessionStatsManager();
    const Json::Int64 duration = session.isFullyInitialized() ? session.getSessionDurationSeconds() : 0;
    return duration > 0 ? now - duration : UNKNOWN_TIME;
}

}  // namespace

// The ranks arrive here from coarse to fine, while `addRanks` wants them alphabetically, so the
// order changes between the two lists. A call with only a counter, a kingdom and a phylum sends
// class, family and genus as empty text.
void TrackManager::logCount(Text counter, Text kingdom, Text phylum, Text className, Text family, Text genus,
                            Text value, Text attribute, int priority) {
    // Counts are the only events that also leave a breadcrumb when logged. It follows the order of
    // the parameters.
    CrittercismManager::leaveBreadcrumb(
        StringUtilities::join({counter, kingdom, phylum, className, family, genus, value, attribute}, ", "));
    log("count",
        Fields()
            .add("counter", counter)
            .addRanks(className, family, genus, kingdom, phylum)
            .add("value", value)
            .add("attribute", attribute),
        priority);
}

// The two lists are numbered independently and may differ in length. The sampling values are only
// written into the event; nothing is sampled here.
void TrackManager::logCountDetailNumbers(const std::vector<int>& numbers, Texts strings, bool sampleByUser,
                                         double sampleRate, int priority) {
    log("countDetail",
        Fields()
            .addNumbered("number", numbers, MAX_DETAILS)
            .addNumbered("string", strings, MAX_DETAILS)
            .add("sampleByUser", sampleByUser)
            .add("sampleRate", sampleRate),
        priority);
}

void TrackManager::logCountDetailNumbers(const std::vector<int>& numbers, Texts strings, int priority) {
    logCountDetailNumbers(numbers, strings, true, 1.0, priority);
}

void TrackManager::logMilestone(Text milestone, Text value, int priority) {
    log("milestone", Fields().add("milestone", milestone).add("value", value), priority);
}

void TrackManager::logLevel(Text level, int priority) { log("level", Fields().add("level", level), priority); }

void TrackManager::logLanguage(Text language, Text value1, int priority) {
    log("language", Fields().add("language", language).add("value1", value1), priority);
}

// `isChanged` appears only in events from this overload; the other two leave the field out rather
// than send false.
void TrackManager::logLanguage(Text language, Text value1, bool isChanged, int priority) {
    log("language", Fields().add("language", language).add("value1", value1).add("isChanged", isChanged), priority);
}

// The parameters are alphabetical, which puts `language` between `kingdom` and `phylum`, in the
// middle of the ranks.
void TrackManager::logLanguage(Text className, Text family, Text genus, Text kingdom, Text language, Text phylum,
                               Text value1, int priority) {
    log("language",
        Fields().add("language", language).add("value1", value1).addRanks(className, family, genus, kingdom, phylum),
        priority);
}

// No parameter supplies a time zone, so that field goes out as empty text.
void TrackManager::logDemographic(Text userName, Text email, int age, Text firstName, Text lastName, Text gender,
                                  Text locale, Text ipCountry, int priority) {
    log("demographic",
        Fields()
            .add("userName", userName)
            .add("email", email)
            .add("age", age)
            .add("firstName", firstName)
            .add("lastName", lastName)
            .add("gender", gender)
            .add("locale", locale)
            .add("ipCountry", ipCountry)
            .add("timezone", ""),
        priority);
}

void TrackManager::logUserAgent(Text userAgent, Text browser, Text locale, Text os, Text version, int priority) {
    log("userAgent",
        Fields()
            .add("userAgent", userAgent)
            .add("browser", browser)
            .add("locale", locale)
            .add("os", os)
            .add("version", version),
        priority);
}

// Wraps the one value in a list, which gives a single `value1` field.
void TrackManager::logAssociate(Text attribute, Text value1, Text className, Text family, Text genus, Text kingdom,
                                Text phylum, int priority) {
    logAssociate(attribute, std::vector{value1}, className, family, genus, kingdom, phylum, priority);
}

void TrackManager::logAssociate(Text attribute, Text value1, int priority) {
    logAssociate(attribute, std::vector{value1}, priority);
}

void TrackManager::logAssociate(Text attribute, Texts values, Text className, Text family, Text genus, Text kingdom,
                                Text phylum, int priority) {
    log("associate", association(attribute, values, className, family, genus, kingdom, phylum), priority);
}

void TrackManager::logAssociate(Text attribute, Texts values, int priority) {
    // Empty ranks are passed on, so this event has the same rank fields as the long form.
    logAssociate(attribute, values, "", "", "", "", "", priority);
}

// This overload and the next both take ten arguments and differ in where the list stands: fourth
// here, second there. This one adds the field `SNUid`, the other `qid`.
void TrackManager::logAssociate(Text overrideSnid, Text snUid, Text attribute, Texts values, Text className,
                                Text family, Text genus, Text kingdom, Text phylum, int priority) {
    log("associate",
        association(attribute, values, className, family, genus, kingdom, phylum)
            .add("overrideSnid", overrideSnid)
            .add("SNUid", snUid),
        priority);
}

void TrackManager::logAssociate(Text attribute, Texts values, Text className, Text family, Text genus, Text kingdom,
                                Text phylum, Text overrideSnid, Text qid, int priority) {
    // These two extra fields belong to the single event. The batch envelope carries its own
    // `overrideSnid` and `qid` beside the event data.
    log("associate",
        association(attribute, values, className, family, genus, kingdom, phylum)
            .add("overrideSnid", overrideSnid)
            .add("qid", qid),
        priority);
}

void TrackManager::logSocialNetworkTransition(int value2, Text value3, int priority) {
    log("socialNetworkTransition", Fields().add("value2", value2).add("value3", value3), priority);
}

void TrackManager::logNumFriends(Text metric, Text experimentName, int numFriends, int priority) {
    log("numFriends",
        Fields().add("metric", metric).add("experimentName", experimentName).add("numFriends", numFriends), priority);
}

void TrackManager::logNumFriends(Text metric, int numFriends, int priority) {
    logNumFriends(metric, "", numFriends, priority);
}

// The targets go into one array field of any length, unlike the values of an associate event,
// which are numbered and cut at four.
void TrackManager::logSocial(Text action, Text actionObject, int amount, Text attribute, Text className, Text family,
                             Text genus, Text kingdom, Text phylum, int targetSnid, Texts targetQids, int priority) {
    log("social",
        Fields()
            .add("action", action)
            .add("actionObject", actionObject)
            .add("amount", amount)
            .add("attribute", attribute)
            .addRanks(className, family, genus, kingdom, phylum)
            .add("targetSnid", targetSnid)
            .addList("targetQidList", targetQids),
        priority);
}

// The sender is read from the auth manager at the moment of logging, not when the batch is sent.
// `fromTime` is narrowed to an unsigned integer and must fit it to arrive unchanged. The five keys
// become `overrideKey1` to `overrideKey5`, empty ones included.
void TrackManager::logMessage(Texts toQids, Text channel, Text status, long fromTime, Text key1, Text key2, Text key3,
                              Text key4, Text key5, int priority) {
    log("message",
        Fields()
            .add("overrideSnid", AuthManager::FACEBOOK_QID_NETWORK_ID)
            .add("fromPrimarySn", AuthManager::ANONYMOUS_NETWORK_ID)
            .add("fromPrimaryQid", globals().getAuthManager().getCurrentUserPrimaryQID())
            .addList("toQidList", toQids)
            .add("channel", channel)
            .add("status", status)
            .add("overrideFromTime", static_cast<Json::UInt>(fromTime))
            .addNumbered("overrideKey", std::vector{key1, key2, key3, key4, key5}),
        priority);
}

// The status is fixed here, and `channel` is sent as `overrideChannel`, whereas `logMessage` uses
// the field `channel`.
void TrackManager::logMessageClick(Text sendKey, Text channel, Text key1, Text key2, Text key3, Text key4, Text key5,
                                   int priority) {
    log("messageClick",
        Fields()
            .add("sendKey", sendKey)
            .add("status", tracking::CLICKED)
            .add("overrideChannel", channel)
            .addNumbered("overrideKey", std::vector{key1, key2, key3, key4, key5}),
        priority);
}

void TrackManager::logVisit(Text channel, Text className, Text family, Text genus, Text kingdom, Text phylum,
                            int priority) {
    log("visit", Fields().add("channel", channel).addRanks(className, family, genus, kingdom, phylum), priority);
}

void TrackManager::logVisit(int priority) { logVisit("", "", "", "", "", "", priority); }

void TrackManager::logSession(Text className, Text family, Text genus, Text kingdom, Text phylum, int priority) {
    // The clock is read once for both ends, so that a known start and the end differ by exactly
    // the session length. `logMultiToLocal` reads it again for the event's own time stamp.
    const Json::Int64 now = TimeUtilities::getCurrentTime();
    log("session",
        Fields()
            .add("startTS", sessionStartTime(now))
            .add("endTS", now)
            .addRanks(className, family, genus, kingdom, phylum),
        priority);
}

void TrackManager::logSession(int priority) { logSession("", "", "", "", "", priority); }

// Has the same fields as a visit; only the kind tells the two apart.
void TrackManager::logInstall(Text channel, Text className, Text family, Text genus, Text kingdom, Text phylum,
                              int priority) {
    log("install", Fields().add("channel", channel).addRanks(className, family, genus, kingdom, phylum), priority);
}

void TrackManager::logInstall(Text channel, int priority) { logInstall(channel, "", "", "", "", "", priority); }

// Shares its amounts and goods fields with `logGoodsUse`; `itemCode` is found only here and
// `useType` only there.
void TrackManager::logGoodsPurchased(Text currency, int amount, Text className, Text currencyFlow, Text family,
                                     Text genus, Text goodsName, Text goodsType, Text goodsSubType, Text itemCode,
                                     Text kingdom, Text phylum, int totalAmount, int priority) {
    log("goodsPurchase",
        Fields()
            .addAmounts(currency, amount, totalAmount)
            .add("currencyFlow", currencyFlow)
            .addGoods(goodsName, goodsType, goodsSubType)
            .add("itemCode", itemCode)
            .addRanks(className, family, genus, kingdom, phylum),
        priority);
}

void TrackManager::logGoodsUse(Text currency, int amount, Text className, Text currencyFlow, Text family, Text genus,
                               Text goodsName, Text goodsType, Text goodsSubType, Text kingdom, Text phylum,
                               int totalAmount, Text useType, int priority) {
    log("goodsUse",
        Fields()
            .addAmounts(currency, amount, totalAmount)
            .add("currencyFlow", currencyFlow)
            .addGoods(goodsName, goodsType, goodsSubType)
            .add("useType", useType)
            .addRanks(className, family, genus, kingdom, phylum),
        priority);
}

void TrackManager::logEconomy(Text currency, int amount, Text className, Text currencyFlow, Text family, Text genus,
                              Text kingdom, Text phylum, int totalAmount, int priority) {
    log("economy",
        Fields()
            .addAmounts(currency, amount, totalAmount)
            .add("currencyFlow", currencyFlow)
            .addRanks(className, family, genus, kingdom, phylum),
        priority);
}

// Only two of the five ranks are sent, so `addRanks` is not used: it would add class, family and
// genus fields as well. The transaction id travels as `transId`.
void TrackManager::logPayment(Text currency, int amount, Text kingdom, Text phylum, Text provider, Text transactionId,
                              int totalAmount, int priority) {
    log("payment",
        Fields()
            .addAmounts(currency, amount, totalAmount)
            .add("kingdom", kingdom)
            .add("phylum", phylum)
            .add("provider", provider)
            .add("transId", transactionId),
        priority);
}

// Every event method ends here, directly or through another overload. Kind and priority are
// written last, so they win over a field of the same name. The priority is kept inside the event
// because `savePending` sorts by it, also after a restart.
void TrackManager::log(const char* kind, Json::Value fields, int priority) {
    fields["vendriEvent"] = kind;
    fields["priority"] = priority;
    logMultiToLocal(fields);
}

}  // namespace engine
