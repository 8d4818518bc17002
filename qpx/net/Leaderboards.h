/*
 * Declares the calls on an app's leaderboards, from settings and reports to single scores and
 * rankings. Texts given as parameters go into the URL, while payload structs become the JSON body.
 * App, board name and id are path segments, so leaving one empty leaves a gap in the path; query
 * values may be empty.
 */
#pragma once

#include "qpx/net/Service.h"

namespace QPX::Net {

/// Reads and writes an app's leaderboards, with their tiers, periods and settings.
class Leaderboards : public Service {
public:
    // Every field is a text, so nothing here checks that a count or a start is well formed, and an
    // empty field is not sent.
    struct UpdateSettingsForAnAppPayload {
        Text periodStart{}, periodCount{}, tiers{}, periodUnit{}, periodRetain{}, sort{};
    };
    struct IncrementScorePayload {
        Text incr{}, defaultTier{};
    };
    struct SetScorePayload {
        Text tier{};
        // Sent as a JSON array, while the score beside it goes as a string.
        List filter{};
        Text score{}, extra{};
    };
    struct GetScoresFromListPayload {
        List ids{};
        // A real flag, unlike the extra of SetScorePayload, which is a text; false is left out.
        bool extra = false;
    };

    void getSettingsForAnApp(const Text& app, const Text& leaderboardName, const Completion& completion) const;
    void updateSettingsForAnApp(const Text& app, const UpdateSettingsForAnAppPayload& payload,
                                const Completion& completion) const;
    void getRolledTemplates(const Text& app, const Text& view, const Text& sinceTime, const Text& currentTime,
                            const Completion& completion) const;
    void getUsageReportForApp(const Text& app, const Text& path, const Text& asTree,
                              const Completion& completion) const;

    void incrementScore(const Text& app, const Text& name, const Text& id, const IncrementScorePayload& payload,
                        const Completion& completion) const;
    // An offset is required here, because it is part of the path.
    void deleteUserScore(const Text& app, const Text& name, const Text& id, const Text& offset,
                         const Completion& completion) const;
    void setScore(const Text& app, const Text& name, const Text& id, const SetScorePayload& payload,
                  const Completion& completion) const;

    void getScoresFromList(const Text& app, const Text& name, const Text& ids, const GetScoresFromListPayload& payload,
                           const Completion& completion) const;
    void getScoresAssociatedWithAPlayer(const Text& app, const Text& name, const Text& id, const Text& rank,
                                        const Text& before, const Text& after, const Text& card, const Text& extra,
                                        const Text& periodOffset, const Text& details,
                                        const Completion& completion) const;
    void getPlayerData(const Text& app, const Text& id, const Text& extra, const Text& allPeriods, const Text& withRank,
                       const Text& details, const Completion& completion) const;
    void getDataFromALeaderboard(const Text& app, const Text& name, const Text& rank, const Text& before,
                                 const Text& after, const Text& tier, const Text& card, const Text& extra,
                                 const Text& periodOffset, const Completion& completion) const;
    // Empty arguments drop out of the query, so a caller passes "" for each parameter after name
    // that it does not want.
    void getTopOrBottom(const Text& app, const Text& name, const Text& view, const Text& qty, const Text& tier,
                        const Text& bucket, const Text& periodOffset, const Text& extra, const Text& percent,
                        const Text& unify, const Completion& completion) const;
    // The order differs from getTopOrBottom: periodOffset comes straight after view, and unify
    // before the tiers.
    void getCardinality(const Text& app, const Text& name, const Text& view, const Text& periodOffset,
                        const Text& unify, const Text& tierList, const Completion& completion) const;
};

}  // namespace QPX::Net
