/*
 * Maps each leaderboard call to an HTTP method, a path and, where needed, a query or a JSON body.
 * Path fills the {} placeholders in order with percent-encoded texts and drops empty query values,
 * and Body drops empty members. Some paths serve several calls, so the method or the query decides
 * what happens. Nearly all parameters are texts of one type, so swapped arguments compile and end
 * up in the wrong place.
 */
#include "qpx/net/Leaderboards.h"

#include "qpx/net/Body.h"
#include "qpx/net/Path.h"

namespace QPX::Net {

void Leaderboards::getSettingsForAnApp(const Text& app, const Text& leaderboardName,
                                       const Completion& completion) const {
    send(HttpMethod::GET, {"/leaderboards/v2/app/{}/settings", {app}, {{"leaderboard_name", leaderboardName}}},
         completion);
}

void Leaderboards::updateSettingsForAnApp(const Text& app, const UpdateSettingsForAnAppPayload& payload,
                                          const Completion& completion) const {
    // Same path as getSettingsForAnApp, with PUT in place of GET. The dot in a key such as
    // test-lb.tiers is plain text to Body: it makes one flat member, not a nested object.
    send(HttpMethod::PUT, {"/leaderboards/v2/app/{}/settings", {app}},
         {{"test-lb.period_start", payload.periodStart},
          {"test-lb.period_count", payload.periodCount},
          {"test-lb.tiers", payload.tiers},
          {"test-lb.period_unit", payload.periodUnit},
          {"test-lb.period_retain", payload.periodRetain},
          {"test-lb.sort", payload.sort}},
         completion);
}

void Leaderboards::getRolledTemplates(const Text& app, const Text& view, const Text& sinceTime, const Text& currentTime,
                                      const Completion& completion) const {
    send(HttpMethod::GET,
         {"/leaderboards/v2/app/{}/info",
          {app},
          {{"view", view}, {"since_time", sinceTime}, {"current_time", currentTime}}},
         completion);
}

void Leaderboards::getUsageReportForApp(const Text& app, const Text& path, const Text& asTree,
                                        const Completion& completion) const {
    // A slash in the path parameter is encoded too, so a/b travels as path=a%2Fb and adds no
    // segment to the URL.
    send(HttpMethod::GET, {"/leaderboards/v2/app/{}/report", {app}, {{"path", path}, {"as_tree", asTree}}}, completion);
}

void Leaderboards::incrementScore(const Text& app, const Text& name, const Text& id,
                                  const IncrementScorePayload& payload, const Completion& completion) const {
    // The amount is a text, so incr "5" is sent as the JSON string "5", and "0" is sent too; the
    // rule that drops numbers below 1 does not apply.
    post({"/leaderboards/v2/app/{}/leaderboard/{}/id/{}", {app, name, id}},
         {{"incr", payload.incr}, {"default_tier", payload.defaultTier}}, completion);
}

void Leaderboards::deleteUserScore(const Text& app, const Text& name, const Text& id, const Text& offset,
                                   const Completion& completion) const {
    // Here the offset is a path segment, not a query parameter, so an empty one is not left out
    // but ends the path in a bare slash. App 7, board weekly, id 42 and offset 0 give
    // /leaderboards/v2/app/7/leaderboard/weekly/id/42/period_offset/0.
    send(HttpMethod::DELETE, {"/leaderboards/v2/app/{}/leaderboard/{}/id/{}/period_offset/{}", {app, name, id, offset}},
         completion);
}

void Leaderboards::setScore(const Text& app, const Text& name, const Text& id, const SetScorePayload& payload,
                            const Completion& completion) const {
    // PUT sets the score where POST on the same path increments it, so the method is all that
    // separates the two.
    send(HttpMethod::PUT, {"/leaderboards/v2/app/{}/leaderboard/{}/id/{}", {app, name, id}},
         {{"tier", payload.tier}, {"filter", payload.filter}, {"score", payload.score}, {"extra", payload.extra}},
         completion);
}

void Leaderboards::getScoresFromList(const Text& app, const Text& name, const Text& ids,
                                     const GetScoresFromListPayload& payload, const Completion& completion) const {
    // The text ids fills the path and payload.ids the body; neither is made from the other. Commas
    // are kept by the encoding, so "1,2" ends the path as /ids/1,2.
    post({"/leaderboards/v2/app/{}/leaderboard/{}/ids/{}", {app, name, ids}},
         {{"ids", payload.ids}, {"extra", payload.extra}}, completion);
}

void Leaderboards::getScoresAssociatedWithAPlayer(const Text& app, const Text& name, const Text& id, const Text& rank,
                                                  const Text& before, const Text& after, const Text& card,
                                                  const Text& extra, const Text& periodOffset, const Text& details,
                                                  const Completion& completion) const {
    // The options are texts, so "false" is sent as it stands and an empty one is omitted. With
    // rank "true" and after "3" the query is ?rank=true&after=3.
    send(HttpMethod::GET,
         {"/leaderboards/v2/app/{}/leaderboard/{}/id/{}",
          {app, name, id},
          {{"rank", rank},
           {"before", before},
           {"after", after},
           {"card", card},
           {"extra", extra},
           {"period_offset", periodOffset},
           {"details", details}}},
         completion);
}

void Leaderboards::getPlayerData(const Text& app, const Text& id, const Text& extra, const Text& allPeriods,
                                 const Text& withRank, const Text& details, const Completion& completion) const {
    send(HttpMethod::GET,
         {"/leaderboards/v2/app/{}/id/{}",
          {app, id},
          {{"extra", extra}, {"all_periods", allPeriods}, {"with_rank", withRank}, {"details", details}}},
         completion);
}

void Leaderboards::getDataFromALeaderboard(const Text& app, const Text& name, const Text& rank, const Text& before,
                                           const Text& after, const Text& tier, const Text& card, const Text& extra,
                                           const Text& periodOffset, const Completion& completion) const {
    send(HttpMethod::GET,
         {"/leaderboards/v2/app/{}/leaderboard/{}",
          {app, name},
          {{"rank", rank},
           {"before", before},
           {"after", after},
           {"tier", tier},
           {"card", card},
           {"extra", extra},
           {"period_offset", periodOffset}}},
         completion);
}

void Leaderboards::getTopOrBottom(const Text& app, const Text& name, const Text& view, const Text& qty,
                                  const Text& tier, const Text& bucket, const Text& periodOffset, const Text& extra,
                                  const Text& percent, const Text& unify, const Completion& completion) const {
    send(HttpMethod::GET,
         {"/leaderboards/v2/app/{}/leaderboard/{}/info",
          {app, name},
          {{"view", view},
           {"qty", qty},
           {"tier", tier},
           {"bucket", bucket},
           {"period_offset", periodOffset},
           {"extra", extra},
           {"percent", percent},
           {"unify", unify}}},
         completion);
}

void Leaderboards::getCardinality(const Text& app, const Text& name, const Text& view, const Text& periodOffset,
                                  const Text& unify, const Text& tierList, const Completion& completion) const {
    // Shares its method and path with getTopOrBottom; the view and the other parameters tell the
    // two apart, and the caller has to supply the view.
    send(HttpMethod::GET,
         {"/leaderboards/v2/app/{}/leaderboard/{}/info",
          {app, name},
          {{"view", view}, {"period_offset", periodOffset}, {"unify", unify}, {"tier_list", tierList}}},
         completion);
}

}  // namespace QPX::Net
