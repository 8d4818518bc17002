/*
 * Brings boards without a playable word about and follows the shuffles that answer them, to both
 * ends: the board stays dead and the level is lost, or words come back and play goes on. Both
 * tests tell that a run of shuffles has begun by the announcement object. Calling findAllWords()
 * makes the board take stock of its words again.
 */
#include "board/BoardTest.h"
#include "engine/components/rendering/LabelComponent.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/gameboard/GameboardInformationComponent.h"
#include "game/levelState/tiles/LetterTileComponent.h"

namespace {

using namespace support;
using namespace testing;
using engine::SceneObject;

constexpr char ANNOUNCEMENT[] = "objects/levels/tileSwap/tileSwapAnnouncement";

/// A board on which no word can be played any more, and its shuffles.
using ShuffleTest = BoardTest;

TEST_F(ShuffleTest, ABoardThatThreeShufflesCannotReviveIsLost) {
    refillWith("Q");
    // Built and shown in two steps, so that the recorders are connected before the first search
    // runs.
    buildLevel(describeLevel({"QQQ", "QQQ"}));
    Recorder failures(status().getLevelFailedSignal());
    Recorder searches(board().getGameboardChangedSignal());
    showLevel();

    ASSERT_TRUE(stepUntil([&] { return find(ANNOUNCEMENT) != nullptr; }));
    EXPECT_EQ(searches.count(), 1);
    ASSERT_TRUE(stepUntil([&] { return searches.count() > 1; }));
    // One search of the new board and one after each of three shuffles make 4.
    EXPECT_EQ(searches.count(), 4) << "the second and third shuffle follow at once, unannounced";
    EXPECT_EQ(currentState(), "levelLostDialog");
    const auto* const description = get<SceneObject>("Description").getComponent<engine::LabelComponent>();
    EXPECT_THAT(description->getString(), ContainsRegex("No more words can be\\s+played"));

    // A further search of the lost board must not report the failure twice.
    component<game::GameboardInformationComponent>().findAllWords();
    stepSeconds(3.0f);
    EXPECT_EQ(failures.count(), 1);
    EXPECT_THAT(states(), EndsWith("1.levelLostDialog"));
}

TEST_F(ShuffleTest, EachRunOfShufflesIsAnnouncedAndStartsItsCountAfresh) {
    startLevel(Rows(5, "?????"));
    Recorder failures(status().getLevelFailedSignal());

    // Every run needs at least one shuffle, so by the fourth a count carried over would pass three
    // and lose the level.
    for (int run = 0; run < 4; ++run) {
        for (const SceneObject* const tile : board().getInteractableTileObjects()) {
            tile->getComponent<game::LetterTileComponent>()->setLetter('Q', true);
        }
        component<game::GameboardInformationComponent>().findAllWords();
        step();
        EXPECT_NE(find(ANNOUNCEMENT), nullptr);
        waitForIdle();
        EXPECT_EQ(find(ANNOUNCEMENT), nullptr);
        EXPECT_GT(component<game::GameboardInformationComponent>().getAvailableWordList().getTotalNumberOfWords(), 0);
    }
    EXPECT_EQ(failures.count(), 0);
}

}  // namespace
