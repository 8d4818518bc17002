/*
 * Plays sample levels from start to end with a greedy player, once to win and once to lose. play()
 * starts the sample that the test parameter names, then asks chooseWord() for one word after
 * another until the board reports an outcome or the limit on words is reached. chooseWord() weighs
 * the tiles of the available words with servesTheObjective(), and the sign of the aim turns the
 * same weights from a reward into a penalty.
 */
#include <algorithm>

#include "engine/components/utility/GroupsManagerComponent.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/endConditions/PhraseGuessedEndCondition.h"
#include "game/levelState/gameboard/GameboardInformationComponent.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/golfTiles/TokenTileComponent.h"
#include "game/levelState/gridSpaces/CollectibleGridSpaceComponent.h"
#include "game/levelState/hazards/BombHazardTileComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "rules/RulesTest.h"

namespace game {
namespace {

/// Plays the shipped sample of each mode and each hazard by touches, as well or as badly as it can.
class SampleLevelTest : public support::RulesTest, public testing::WithParamInterface<std::string> {
protected:
    // The values are signs: chooseWord() multiplies a tile's worth by them.
    enum class Play { ToWin = 1, ToLose = -1 };

    void play(Play aim) {
        // A bound on the loop, so that a level which reaches no outcome fails the test's assertion
        // instead of running for ever.
        constexpr int MOST_WORDS = 30;
        startLevelFile("states/levels/samples/" + GetParam());
        for (int words = 0; words < MOST_WORDS && !isWon() && !isLost(); ++words) {
            stepSeconds(1.0f);
            // What remains is the board before the deciding word.
            screenshot("sample-" + GetParam() + (aim == Play::ToWin ? "-winning" : "-losing"));
            playPath(chooseWord(aim));
        }
    }

private:
    Path chooseWord(Play aim) const {
        const WordList& list = component<GameboardInformationComponent>().getAvailableWordList();
        // The list includes words through tilt locks that are shut.
        const auto isOpen = [this](support::Cell cell) {
            return tileComponent<TileComponent>(cell.x, cell.y).canBeUsedInWordFormation();
        };
        Path best;
        // Losing worths are negative, so the start has to lie below them all; with no open word
        // the returned path is empty.
        int bestWorth = std::numeric_limits<int>::min();
        for (int length = 2; length <= static_cast<int>(WordList::MAX_WORD_LENGTH); ++length) {
            const auto* const words = list.getWordsOfLength(length);
            if (!words) continue;
            for (const WordList::Word& word : *words) {
                Path path;
                int worth = 0;
                for (const auto [x, y] : word.path) {
                    path.push_back({x, y});
                    // A four-letter word with one serving tile is worth 10 + 3 = 13 to win and -13
                    // to lose. A three-letter word with none is worth -3, so the losing player
                    // takes that one.
                    worth += static_cast<int>(aim) * (servesTheObjective(x, y) ? 10 : 1);
                }
                // The strict comparison keeps the first of equal words.
                if (worth > bestWorth && std::ranges::all_of(path, isOpen))
                    std::tie(best, bestWorth) = std::tie(path, worth);
            }
        }
        return best;
    }

    bool servesTheObjective(int x, int y) const {
        if (tileAt(x, y)->getComponent<BombHazardTileComponent>()) return true;
        if (const auto* const phrase =
                dynamic_cast<PhraseGuessedEndCondition*>(mode().getWinConditionToDisplay().get())) {
            // A letter already guessed, or on its way to the phrase, brings nothing more.
            return !phrase->hasLetterBeenGuessedOrQueuedForFlyup(letterAt(x, y));
        }
        const auto& groups = component<engine::GroupsManagerComponent>();
        if (const auto* const tokens = groups.getGroup(levelGroups::of<TokenTileComponent>())) {
            const GridSpaceComponent* const token = TileComponent::gridSpaceOf(tokens->front());
            // Row 0 is the bottom, so these are the tiles under the first token, in its column.
            return x == token->getGridX() && y < token->getGridY();
        }
        return board().getGridSpace(x, y)->getOwner()->getComponent<CollectibleGridSpaceComponent>() != nullptr;
    }
};

INSTANTIATE_TEST_SUITE_P(Modes, SampleLevelTest, testing::Values("tile", "collection", "hangman", "golf", "tower"),
                         [](const auto& info) { return info.param; });
INSTANTIATE_TEST_SUITE_P(Hazards, SampleLevelTest,
                         testing::Values("blocker", "bomb", "breakable", "ice", "minimumLength", "mutating", "tiltLock",
                                         "trafficLight", "trap"),
                         [](const auto& info) { return info.param; });

TEST_P(SampleLevelTest, CanBeWon) {
    play(Play::ToWin);
    ASSERT_TRUE(isWon()) << objective();
    waitForState("levelWonDialog");
}

TEST_P(SampleLevelTest, CanBeLost) {
    play(Play::ToLose);
    ASSERT_TRUE(isLost()) << objective();
    EXPECT_EQ(currentState(), GetParam() == "tower" ? "levelLostDialog" : "loseEndConditionDialog");
}

}  // namespace
}  // namespace game
