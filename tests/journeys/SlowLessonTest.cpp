#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/globals/Globals.h"
#include "engine/utilities/StringUtilities.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/TutorialProgressionManager.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GameboardStates.h"
#include "game/levelState/tutorial/TutorialComponent.h"
#include "game/levelState/tutorial/TutorialStepEndConditions.h"
#include "support/LevelTest.h"
#include "support/Player.h"
#include "support/Stage.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::milliseconds;

/// The lessons that ask for a word on lit cells, after a card that a tap takes away, with the word and its cells.
const struct WordLesson {
    const char* level;
    const char* tutorial;
    const char* word;
    support::Level::Path cells;
} WORD_LESSONS[] = {
    {"states/levels/paris/1", "swipe", "CAT", {{1, 2}, {2, 2}, {3, 2}}},
    {"states/levels/cairo/11", "trappedTile", "SUN", {{2, 0}, {3, 0}, {4, 0}}},
    {"states/levels/kyoto/21", "longWords", "RAIN", {{2, 1}, {3, 1}, {4, 1}, {5, 1}}},
};

/// A player on a machine so busy that each frame takes long: the window's events arrive between frames, in a bunch,
/// and a frame's game time is no more than the launcher lets it be.
class SlowLessonTest : public support::LevelTest {
protected:
    static constexpr Milliseconds LONGEST_FRAME{250};
    /// As the journey in the real window waits for what the window shows.
    static constexpr Milliseconds STEADY{600};
    static constexpr Milliseconds PATIENCE{10s};

    void startLesson(const WordLesson& lesson) {
        if (engine::Globals::getIfReady())
            gameGlobals().getTutorialProgressionManager().setShouldShow(lesson.tutorial, true);
        startLevelFile(lesson.level);
        ASSERT_TRUE(player.findTutorialStep()) << lesson.level;
    }

    /// Shows the lesson's level and makes no frame, so that its board has yet to open.
    void openLesson(const WordLesson& lesson) {
        boot();
        gameGlobals().getTutorialProgressionManager().setShouldShow(lesson.tutorial, true);
        Json::Value level;
        level["base"] = lesson.level;
        buildLevel(level, lesson.level);
        showLevel();
    }

    bool isAskingForAWord() const {
        const engine::SceneObject* const step = player.findTutorialStep();
        return step && step->getComponent<PlayWordTutorialStepEndCondition>();
    }

    /// Each frame first takes the events that have come since the last one.
    void frame() {
        while (!mEvents.empty() && mEvents.front().at <= mNow) {
            mEvents.front().act();
            mEvents.erase(mEvents.begin());
        }
        skip(std::min(mFrame, LONGEST_FRAME));
        mNow += mFrame;
    }

    void after(Milliseconds delay, std::function<void()> act) {
        mEvents.push_back({mNow + delay, std::move(act)});
        std::ranges::stable_sort(mEvents, {}, &Event::at);
    }

    /// Whether it comes to hold for a while, within the time.
    bool holds(const std::function<bool()>& condition, Milliseconds patience = PATIENCE) {
        const Milliseconds deadline = mNow + patience;
        Milliseconds since = mNow;
        while (mNow < deadline) {
            if (!condition()) since = mNow;
            if (mNow - since >= STEADY) return true;
            frame();
        }
        return false;
    }

    /// A tap on the card, and once the lesson asks for its word, a glide through its cells, as the journey in the
    /// real window does them: pressed, moved to halfway and on to each cell 50 ms apart, held while a picture is
    /// taken, and let go.
    void tapAndGlide(const WordLesson& lesson, Milliseconds frame, Milliseconds held) {
        mFrame = frame;
        const stage::Vec2 card{320, 136};
        after(0ms, [card] {
            support::touchDown(card);
            support::touchUp(card);
        });
        holds([&] { return isAskingForAWord(); });
        Milliseconds at{0};
        after(at, [first = pointOf(lesson.cells.front())] { support::touchDown(first); });
        at += 100ms;
        for (std::size_t index = 1; index < lesson.cells.size(); ++index) {
            const stage::Vec2 from = pointOf(lesson.cells[index - 1]);
            const stage::Vec2 to = pointOf(lesson.cells[index]);
            after(at, [halfway = (from + to) / 2.0f] { support::touchMove(halfway); });
            after(at + 50ms, [to] { support::touchMove(to); });
            at += 100ms;
        }
        after(at + held, [last = pointOf(lesson.cells.back())] { support::touchUp(last); });
    }

    support::Player player{*this};

private:
    struct Event {
        Milliseconds at;
        std::function<void()> act;
    };

    Milliseconds mFrame{17};
    Milliseconds mNow{0};
    std::vector<Event> mEvents;
};

// However long the frames and however the touches fall between them, the word on the lit cells ends the lesson.
TEST_F(SlowLessonTest, EachWordLessonEndsWithItsWordWhenFramesAreLong) {
    for (const WordLesson& lesson : WORD_LESSONS) {
        for (const int frame : {100, 200, 250, 600, 2000}) {
            for (const int held : {0, 150, 700, 3000}) {
                SCOPED_TRACE(std::string(lesson.level) + ", frames of " + std::to_string(frame) + " ms, held " +
                             std::to_string(held) + " ms");
                startLesson(lesson);
                const std::size_t wordsBefore = playedWords().size();
                bool isOver = false;
                // The journey taps and glides again when the lesson does not answer.
                for (int tries = 0; tries < 6 && !isOver; ++tries) {
                    tapAndGlide(lesson, Milliseconds(frame), Milliseconds(held));
                    isOver = holds([&] { return component<TutorialComponent>().isTutorialOver(); });
                }
                EXPECT_TRUE(isOver) << engine::StringUtilities::join(rows(), "\n");
                ASSERT_GT(playedWords().size(), wordsBefore);
                EXPECT_EQ(playedWords()[wordsBefore], lesson.word);
            }
        }
    }
}

// A finger that comes down while the board opens, before the lesson's first card, is never heard by the card. Were the
// tiles to take the rest of it once the board rests, it would spell a word under the card, outside the lesson, and
// leave the lesson's cells without its word. It spells nothing, and the lesson goes on with its own word.
TEST_F(SlowLessonTest, AFingerThatCameDownWhileTheBoardOpenedSpellsNothingUnderTheFirstCard) {
    for (const WordLesson& lesson : WORD_LESSONS) {
        SCOPED_TRACE(lesson.level);
        openLesson(lesson);
        ASSERT_FALSE(board().isIdle());
        support::touchDown(pointOf(lesson.cells.front()));
        ASSERT_TRUE(stepUntil([&] { return player.findTutorialStep() != nullptr; }));
        // As the journey in the real window glides: halfway, and on to each cell.
        for (std::size_t index = 1; index < lesson.cells.size(); ++index) {
            const stage::Vec2 from = pointOf(lesson.cells[index - 1]);
            const stage::Vec2 to = pointOf(lesson.cells[index]);
            for (const stage::Vec2 point : {(from + to) / 2.0f, to}) {
                support::touchMove(point);
                step(3);
            }
        }
        support::touchUp(pointOf(lesson.cells.back()));
        stepSeconds(1.0f);
        EXPECT_THAT(playedWords(), testing::IsEmpty()) << engine::StringUtilities::join(rows(), "\n");
        ASSERT_FALSE(isAskingForAWord()) << "the card is still up";

        tapAndGlide(lesson, 17ms, 0ms);
        EXPECT_TRUE(holds([&] { return component<TutorialComponent>().isTutorialOver(); }));
        EXPECT_THAT(playedWords(), testing::ElementsAre(lesson.word));
    }
}

// A step that would wait for a word that its lit cells no longer spell, after a shuffle of the board here, ends, and
// the level takes any word again.
TEST_F(SlowLessonTest, AWordLessonEndsOnceItsCellsCannotSpellItsWord) {
    for (const WordLesson& lesson : WORD_LESSONS) {
        SCOPED_TRACE(lesson.level);
        startLesson(lesson);
        player.takeTurn();
        ASSERT_TRUE(isAskingForAWord());

        // The cells stand in a row, so a swipe through all of them runs from one end to the other.
        const auto spellsTheWord = [&] {
            std::string letters;
            for (const support::Cell cell : lesson.cells) letters += letterAt(cell.x, cell.y);
            return letters == lesson.word || std::string(letters.rbegin(), letters.rend()) == lesson.word;
        };
        for (int shuffles = 0; shuffles < 5 && spellsTheWord(); ++shuffles) {
            board().queueState<GameboardComponent::ShuffleBoardState>();
            waitForBoard();
        }
        ASSERT_FALSE(spellsTheWord()) << "five shuffles leave the cells as they were";
        stepSeconds(1.0f);
        EXPECT_TRUE(component<TutorialComponent>().isTutorialOver()) << engine::StringUtilities::join(rows(), "\n");
        const std::size_t wordsBefore = playedWords().size();
        player.takeTurn();
        EXPECT_EQ(playedWords().size(), wordsBefore + 1);
    }
}

}  // namespace
}  // namespace game
