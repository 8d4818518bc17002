/*
 * Sends a set of counts to analytics when a session starts and when it ends: level, stars, tokens,
 * friends, power-ups, inbox messages and lives. Signals connected in `initialize` start the
 * reports, and `fireSessionTaxonomyCalls` gathers the values from the other managers and passes
 * them to `track`. The friend count is the exception, since it comes back through a delegate. Its
 * tag therefore waits in a queue until the answer arrives.
 */
#include "game/globals/GameStatsManager.h"

#include "engine/globals/Config.h"
#include "engine/globals/ExperimentManager.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SessionStatsManager.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/serialization/SerializedValues.h"
#include "engine/utilities/StringUtilities.h"
#include "game/configData/PowerUpItem.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/globals/RequestInboxManager.h"
#include "game/globals/VirtualCurrencySpendManager.h"

namespace game {
namespace {

using engine::globals;
using engine::StringUtilities;
namespace tracking = engine::tracking;

constexpr char POWER_UP_LIST[] = "items/powerUps/AvailablePowerUpList";

const LevelProgressionManager& progression() { return gameGlobals().getLevelProgressionManager(); }

unsigned getLives() { return gameGlobals().getItemManager().getQuantity(ItemManager::ENERGY_KEY); }

// The number of sessions is read at the moment of the call, so a friend count that arrives late
// carries the number of that later moment.
void track(const char* kingdom, const std::string& occasion, std::int64_t value, const std::string& subject = {}) {
    const int sessionsToday = globals().getSessionStatsManager().getSessionsToday();
    globals().getTrackManager().logCount(tracking::GAME_STATS, kingdom, occasion, subject, "",
                                         std::to_string(sessionsToday), std::to_string(value));
}

void trackPowerUps(const std::string& occasion) {
    const ItemManager& items = gameGlobals().getItemManager();
    for (const std::string& key : engine::config<engine::SerializedVectorString>(POWER_UP_LIST).getStrings()) {
        if (key.find("powerUps") == std::string::npos) continue;
        // `getItem` may answer null or an item of another kind. The cast turns both into null, and
        // the entry is skipped.
        const auto* const powerUp = dynamic_cast<const PowerUpItem*>(items.getItem(key));
        if (!powerUp) continue;
        track(powerUp->isPregamePowerup() ? tracking::NUM_PREGAME_POWERUPS : tracking::NUM_INGAME_POWERUPS, occasion,
              items.getQuantity(key), StringUtilities::stripFilePathAndExtension(key));
    }
}

}  // namespace

// The phase names these three managers as dependencies because `initialize` may send a whole
// report before it returns, and the report uses all of them.
void GameStatsManager::setupInitializationPhases(engine::InitializationManagerComponent* component) {
    registerPhase(component, engine::initializationPhases::Main, &GameStatsManager::initialize,
                  globals().getLeaderboardManager(), globals().getAuthManager(), globals().getTrackManager());
}

void GameStatsManager::initialize() {
    const engine::SessionStatsManager& sessions = globals().getSessionStatsManager();
    sessions.getSessionStartSignal().connect<&GameStatsManager::fireSessionStartTaxonomyCalls>(this);
    sessions.getSessionEndSignal().connect<&GameStatsManager::fireSessionEndTaxonomyCalls>(this);
    progression().getCityChangedSignal().connect<&GameStatsManager::trackCityMasteryStar>(this);
    mFriendCountDelegate =
        engine::LeaderboardManager::QidMapDelegate::create<&GameStatsManager::friendCountCallback>(this);
    mValues.addText("GameStatsManager::getNumLives", [this] { return getLivesString(); });

    const engine::ExperimentManager& experiments = globals().getExperiment();
    // The first report waits for the experiments. If they are already there it goes out now,
    // otherwise `onExperimentsFetched` sends it.
    if (experiments.haveExperimentsBeenFetched()) {
        fireSessionStartTaxonomyCalls();
    } else {
        experiments.getExperimentsFetchedSignal().connect<&GameStatsManager::onExperimentsFetched>(this);
    }
    completeInitializationForPhase(engine::initializationPhases::Main);
}

void GameStatsManager::onExperimentsFetched() {
    // Disconnecting first makes this a one-time report. Otherwise a later fetch would be counted
    // as another session start.
    globals().getExperiment().getExperimentsFetchedSignal().disconnect<&GameStatsManager::onExperimentsFetched>(this);
    fireSessionStartTaxonomyCalls();
}

std::string GameStatsManager::getLivesString() const { return std::to_string(getLives()); }

void GameStatsManager::fireSessionTaxonomyCalls(bool start) {
    const std::string tag = start ? tracking::SESSION_START : tracking::SESSION_END;
    track(tracking::LEVEL, tag, progression().getHighestUnlockedLevelNumberOfAllCities());
    trackCityMasteryStar(tag, progression().getCurrentCityName());
    track(tracking::NUM_TOKENS, tag, gameGlobals().getVirtualCurrencySpendManager().getDisplayTokenBalance());
    if (globals().getAuthManager().isFBAuthenticated()) {
        // The tag is queued before the request is made, so it is in place even if the delegate is
        // called straight away.
        mTagsAwaitingFriendCount.push(tag);
        globals().getLeaderboardManager().getFbIdToQidMap(mFriendCountDelegate);
    }
    trackPowerUps(tag);
    track(tracking::NUM_INBOX_MESSAGES, tag, gameGlobals().getRequestInboxManager().getTotalNumberOfRequests());
    track(tracking::NUM_LIVES, tag, getLives());
}

// Serves both the session reports, where the phylum is the start or end tag, and the city signal,
// which supplies its own phylum. The city is reported by its bare name, without path or extension.
void GameStatsManager::trackCityMasteryStar(const std::string& phylum, const std::string& city) const {
    track(tracking::NUM_STARS, phylum, progression().getNumberOfMasteryEarnedForCity(city),
          StringUtilities::stripFilePathAndExtension(city));
}

void GameStatsManager::friendCountCallback(int found, const engine::LeaderboardManager::TextMap& qidsByFbId) {
    // Answers are matched to tags by order alone: if a start and an end are both waiting, the
    // first answer is counted for the start. This relies on one answer for each request, in the
    // order of asking.
    if (found) {
        track(tracking::NUM_FRIENDS, mTagsAwaitingFriendCount.front(), std::ssize(qidsByFbId), tracking::FACEBOOK);
    }
    // The tag is removed even when nothing was found. Left in place, it would be given to the next
    // answer and shift all that follow.
    mTagsAwaitingFriendCount.pop();
}

}  // namespace game
