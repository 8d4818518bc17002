// How hard each level is for the test player. Given level numbers, it plays only those, and also prints the figures
// that moves and stars are tuned by.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "support/Campaign.h"
#include "support/Figures.h"
#include "support/Player.h"

namespace {

using Result = support::Player::Result;

constexpr unsigned SEEDS = 20;

std::vector<Result> collectWins(support::Level& level, const std::string& levelName) {
    std::vector<Result> wins;
    for (unsigned seed = 1; seed <= SEEDS; ++seed) {
        const Result result = support::Player(level, seed).playLevelFile(levelName);
        if (result.isWon) wins.push_back(result);
    }
    return wins;
}

void reportSpread(const std::string& name, std::vector<Result> wins, unsigned Result::*figure, const char* unit) {
    std::ranges::sort(wins, {}, figure);
    for (const std::size_t percent : {0, 25, 50, 75, 100}) {
        const Result& win = wins[(wins.size() - 1) * percent / 100];
        bench::report((name + ".p" + std::to_string(percent)).c_str(), win.*figure, unit);
    }
}

/// Whether the wins keep the rules that a level's stars are set by: every win earns one, the median win two, and none
/// earns the third, which is left to players who find more than the test player does.
bool keepsTheStarRules(std::vector<Result> wins) {
    if (wins.empty()) return true;
    std::ranges::sort(wins, {}, &Result::score);
    const auto [fewest, most] = std::ranges::minmax_element(wins, {}, &Result::stars);
    return fewest->stars >= 1 && most->stars < 3 && wins[(wins.size() - 1) / 2].stars >= 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::set<int> chosen;
    for (int i = 1; i < argc; ++i) chosen.insert(std::stoi(argv[i]));

    support::Level level;
    std::vector<double> rates;
    int offTheirStars = 0;
    for (const auto& [number, levelName] : support::campaignLevels()) {
        if (!chosen.empty() && !chosen.contains(number)) continue;
        const std::string name = "campaign.level_" + std::to_string(number);
        const std::vector<Result> wins = collectWins(level, levelName);
        rates.push_back(static_cast<double>(wins.size()) / SEEDS);
        bench::report((name + ".win_rate").c_str(), rates.back(), "ratio");
        offTheirStars += keepsTheStarRules(wins) ? 0 : 1;
        if (chosen.empty() || wins.empty()) continue;
        reportSpread(name + ".words", wins, &Result::wordsPlayed, "words");
        reportSpread(name + ".score", wins, &Result::score, "points");
    }
    if (rates.empty()) return 1;
    bench::report("campaign.levels", static_cast<double>(rates.size()), "count");
    bench::report("campaign.lowest_win_rate", std::ranges::min(rates), "ratio");
    bench::report("campaign.levels_off_their_stars", offTheirStars, "count");
}
