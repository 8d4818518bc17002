/*
 * Declares the reporter of session statistics, whose public methods send a report at once. The
 * start and end variants share one private method and differ only in the tag.
 */
#pragma once

#include <memory>
#include <queue>
#include <string>

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/globalValueRegistry/GlobalValues.h"
#include "engine/globals/leaderboardManager/LeaderboardManager.h"

namespace game {

/// Reports to analytics what the player has and how far they are, at both ends of every session.
class GameStatsManager : public engine::BaseGlobal {
public:
    void setupInitializationPhases(engine::InitializationManagerComponent* component) override;

    void fireSessionStartTaxonomyCalls() { fireSessionTaxonomyCalls(true); }
    void fireSessionEndTaxonomyCalls() { fireSessionTaxonomyCalls(false); }
    void trackCityMasteryStar(const std::string& phylum, const std::string& city) const;
    std::string getLivesString() const;

private:
    void initialize();
    void onExperimentsFetched();
    void fireSessionTaxonomyCalls(bool start);
    void friendCountCallback(int found, const engine::LeaderboardManager::TextMap& qidsByFbId);

    // Created once in `initialize` and reused for each friend count request.
    std::shared_ptr<engine::LeaderboardManager::QidMapDelegate> mFriendCountDelegate;
    // Holds one tag for each friend count request still unanswered, oldest first.
    std::queue<std::string> mTagsAwaitingFriendCount;
    engine::GlobalValues mValues;
};

}  // namespace game
