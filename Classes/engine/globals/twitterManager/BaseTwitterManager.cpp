/*
 * Chooses tweet texts and words the cooldowns and rewards shown around them. Initialization puts
 * the rotation counters into blob storage and registers the named values, through which content
 * can quote this manager's methods. Picking a template goes back through the global value
 * registry, so a template can quote those same values. Cooldowns come from config and from the
 * time since a recorded user event; this code reads those events but doesn't record them.
 */
#include "engine/globals/twitterManager/BaseTwitterManager.h"

#include "engine/globals/Config.h"
#include "engine/globals/Globals.h"
#include "engine/globals/TrackingVocabulary.h"
#include "engine/globals/UserStatsManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/globals/globalValueRegistry/GlobalValueRegistry.h"
#include "engine/globals/twitterManager/TwitterManagerData.h"
#include "engine/globals/twitterManager/TwitterOutOfLivesConfigData.h"
#include "engine/globals/twitterManager/TwitterPowerUpConfigData.h"
#include "engine/globals/twitterManager/TwitterTemplateData.h"
#include "engine/utilities/StringUtilities.h"
#include "engine/utilities/TimeUtilities.h"

namespace engine {
namespace {

using Twitter = BaseTwitterManager;

// Pairs a name that content can quote with the const method that answers it. The method runs when
// the value is read, so the text is current rather than fixed at registration.
struct NamedText {
    const char* key;
    std::string (Twitter::*read)() const;
};

constexpr NamedText NAMED_TEXTS[] = {
    {Twitter::TWITTER_AUTH_STATUS_VALUE_KEY, &Twitter::getAuthStatus},
    {Twitter::TWITTER_OUT_OF_LIVES_COOLDOWN_REMAINING_TEXT, &Twitter::getOutOfLivesCooldownRemainingText},
    {Twitter::TWITTER_POWER_UP_COOLDOWN_REMAINING_TEXT, &Twitter::getPowerUpCooldownRemainingText},
    {Twitter::TWITTER_POWER_UP_COOLDOWN_TOTAL_TEXT, &Twitter::getPowerUpCooldownTotalText},
    {Twitter::TWITTER_GET_LAST_TEMPLATE_USED_ID, &Twitter::getLastTemplateUsedID},
    {Twitter::TWITTER_GET_POWER_UP_METER_INCREMENT_TEXT, &Twitter::getPowerUpMeterIncrementText},
    {Twitter::TWITTER_GENERATE_RANDOM_URL_ARGS, &Twitter::generateRandomUrlArgs},
};

constexpr int MINUTES_PER_HOUR = 60;

// For amounts from 0 up: 61 by 60 gives 2, 60 gives 1 and 0 stays 0.
int divideRoundingUp(int amount, int unit) { return amount / unit + (amount % unit > 0 ? 1 : 0); }

std::string cooldownTextAfter(const char* event, int totalSeconds) {
    const std::int64_t elapsed = globals().getUserStatsManager().getTimeSinceEventOccurred(event, true);
    // An elapsed time of exactly 0 gives the vague default text instead of a figure. Past the end
    // of the cooldown the remainder is held at 0: 700 seconds into 600 reads "0 minutes".
    if (elapsed == 0) return Twitter::TWITTER_COOLDOWN_DEFAULT_TEXT;
    return Twitter::getRemainingCooldownText(static_cast<int>(std::max<std::int64_t>(totalSeconds - elapsed, 0)));
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// TwitterManagerData, and the unique_ptr needs the full type to delete it.
BaseTwitterManager::BaseTwitterManager() = default;

BaseTwitterManager::~BaseTwitterManager() = default;

void BaseTwitterManager::setupInitializationPhases(InitializationManagerComponent* component) {
    registerPhase(component, initializationPhases::LoadLocalBlob, &BaseTwitterManager::initialize);
}

void BaseTwitterManager::initialize() {
    mData = std::make_unique<TwitterManagerData>();
    // Storage gets a plain pointer, while ownership stays with mData.
    globals().getBlobStorageManager().registerSerializedObject(TWITTER_DATA_STORAGE_KEY, mData.get());

    for (const NamedText& text : NAMED_TEXTS) mValues.addText(text.key, std::bind_front(text.read, this));
    mValues.addNumber(TWITTER_GET_POWER_UP_METER_INCREMENT, [this] { return getPowerUpMeterIncrement(); });
    completeInitializationForPhase(initializationPhases::LoadLocalBlob);
}

std::string BaseTwitterManager::getAuthStatus() const {
    return hasSession() ? tracking::TWITTER_AUTHED : tracking::TWITTER_UNAUTHED;
}

std::string BaseTwitterManager::getTemplateWithReplacedSymbols(const std::string& recordName, SceneObject* context) {
    const auto& record = config<TwitterTemplateData>(recordName);
    const std::vector<std::string>& templates = record.getTemplates();
    ENGINE_ASSERT(!templates.empty(), "No tweet templates in " + recordName);
    // Set before the symbols are replaced, so a template that quotes the last used ID gets its own
    // record's.
    mLastTemplateUsedID = record.getTemplateID();

    // Unsigned, so that even a damaged count picks one of the templates.
    const auto turn = static_cast<std::size_t>(mData->getIndexForPath(recordName));
    std::string text = globals().getGlobalValueRegistry().replaceFunctionsWithRegisteredValues(
        context, templates[turn % templates.size()]);
    // The counter moves on only after its template was picked, and is saved so that the rotation
    // continues in the next session. With three templates, counts 0, 1, 2, 3 pick the first,
    // second, third and first again.
    mData->incrementIndexForPath(recordName);
    globals().getBlobStorageManager().saveBlob();
    return text;
}

std::string BaseTwitterManager::generateRandomUrlArgs() const {
    return "?" + StringUtilities::generateRandomString(TWITTER_RANDOM_URL_ARGS_LENGTH);
}

int BaseTwitterManager::getOutOfLivesCooldownTotalSeconds() const {
    return config<TwitterOutOfLivesConfigData>(TWITTER_OUT_OF_LIVES_CONFIG_DATA).getCooldownSeconds();
}

int BaseTwitterManager::getPowerUpCooldownTotalSeconds() const {
    return config<TwitterPowerUpConfigData>(TWITTER_POWER_UP_CONFIG_DATA).getCooldownSeconds();
}

int BaseTwitterManager::getPowerUpMeterIncrement() const {
    return config<TwitterPowerUpConfigData>(TWITTER_POWER_UP_CONFIG_DATA).getBonusGrant();
}

std::string BaseTwitterManager::getOutOfLivesCooldownRemainingText() const {
    return cooldownTextAfter(TWITTER_OUT_OF_LIVES_EVENT_KEY, getOutOfLivesCooldownTotalSeconds());
}

std::string BaseTwitterManager::getPowerUpCooldownRemainingText() const {
    return cooldownTextAfter(TWITTER_POWER_UP_EVENT_KEY, getPowerUpCooldownTotalSeconds());
}

std::string BaseTwitterManager::getPowerUpCooldownTotalText() const {
    return getRemainingCooldownText(getPowerUpCooldownTotalSeconds());
}

std::string BaseTwitterManager::getPowerUpMeterIncrementText() const {
    const int units = getPowerUpMeterIncrement();
    return std::to_string(units) + (units < 2 ? TWITTER_INCREMENT_UNIT_TEXT : TWITTER_INCREMENT_UNITS_TEXT);
}

std::string BaseTwitterManager::getRemainingCooldownText(int seconds) {
    // Seconds beyond a full minute are dropped before the hours are rounded up: 3600 and 3659
    // seconds both give "1 hour", and 3660 gives "2 hours". Below an hour, seconds round up to
    // minutes, so 61 gives "2 minutes" and 3599 gives "60 minutes".
    if (seconds >= TimeUtilities::SECONDS_PER_HOUR) {
        const int hours = divideRoundingUp(seconds / TimeUtilities::SECONDS_PER_MINUTE, MINUTES_PER_HOUR);
        return std::to_string(hours) + (hours == 1 ? TWITTER_COOLDOWN_HOUR_TEXT : TWITTER_COOLDOWN_HOURS_TEXT);
    }
    const int minutes = divideRoundingUp(seconds, TimeUtilities::SECONDS_PER_MINUTE);
    return std::to_string(minutes) + (minutes == 1 ? TWITTER_COOLDOWN_MINUTE_TEXT : TWITTER_COOLDOWN_MINUTES_TEXT);
}

}  // namespace engine
