/*
 * Plays the lessons of six shipped levels and compares the words in their bubble with the expected
 * texts. For each level, lessonOf starts the level file, then reads the bubble and lets the player
 * take a turn, over and over, until the lesson ends. The list it gathers must match the table in
 * wording, number and order, so a change to a lesson's text needs the same change here.
 */
#include <string>
#include <vector>

#include "engine/components/rendering/LabelComponent.h"
#include "engine/componentsCore/SceneObject.h"
#include "engine/globals/Config.h"
#include "engine/utilities/StringUtilities.h"
#include "game/configData/PowerUpItem.h"
#include "game/levelState/tutorial/TutorialComponent.h"
#include "support/LevelTest.h"
#include "support/Player.h"

namespace game {
namespace {

using testing::ElementsAreArray;

class LessonWordsTest : public support::LevelTest {
protected:
    /// Without the line breaks of wrapping; empty between steps.
    std::string bubbleText() const {
        using engine::StringUtilities;
        // With no node found, the cast of a null pointer gives null again, so the missing bubble
        // falls through to the empty string below.
        const auto* const bubble = dynamic_cast<const engine::SceneObject*>(find("Bubble"));
        const auto* const label = bubble ? bubble->getComponent<engine::LabelComponent>() : nullptr;
        // Splitting at blanks and line breaks and joining with single blanks makes "Long
        // words\nfill" read "Long words fill", so the expected texts need not know where the label
        // wraps.
        return label ? StringUtilities::join(StringUtilities::split(label->getString(), " \n"), " ") : "";
    }

    /// Each step's words, in the order that the level shows them.
    std::vector<std::string> lessonOf(const std::string& level) {
        startLevelFile("states/levels/" + level);
        std::vector<std::string> said;
        // The limit of 20 turns ends the loop even if the lesson never does; the words gathered so
        // far are then compared as they are.
        for (int turn = 0; turn < 20 && !component<TutorialComponent>().isTutorialOver(); ++turn) {
            const std::string words = bubbleText();
            // A step that stays up over several turns is noted once, since only a change from the
            // last words counts. The same words coming back after others would be noted again.
            if (!words.empty() && (said.empty() || said.back() != words)) {
                said.push_back(words);
                stepSeconds(0.5f);
                // The slash of the level's name becomes a dash, and the count starts at 1 because
                // the words are already in the list: "paris/2" gives "lesson-paris-2-1" first.
                screenshot("lesson-" + engine::StringUtilities::replaceAllSymbols(level, "/", "-") + "-" +
                           std::to_string(said.size()));
            }
            // A player who can't take a turn ends the reading early, and the steps not reached
            // show up as a mismatch in the caller.
            if (!player.takeTurn()) break;
        }
        return said;
    }

    support::Player player{*this};
};

// A lesson promises only what its level shows, and a gift's tip can be followed from where it appears.
TEST_F(LessonWordsTest, EachLessonSaysWhatItsLevelDoes) {
    const struct {
        const char* level;
        std::vector<std::string> steps;
    } lessons[] = {
        {"paris/2",
         {"Long words fill the meter faster. A full meter turns your word's last tile into a bonus tile!",
          "Its beam runs the way the word that made it ended: across, up and down, or slanted. A gap stops it.",
          "A word through two bonus tiles sets off both, and each clears more: a straight one its row and its column, "
          "a slanted one both slants."}},
        {"paris/6",
         {"Shields never move or clear, and they stop a bonus tile's blast. Aim past them!",
          "This gold tile is a bonus tile that clears the square around it. Use it in a word! With another bonus tile "
          "in the word, it also clears the tiles two steps up, down, left and right."}},
        {"paris/9",
         {"Clear the tiles under the token to bring it down. Turn the board to steer it to each bus in turn."}},
        {"cairo/18",
         {"Bonus tiles with a slanted beam clear a slanted line, up to the first gap in the board.",
          "The letters tile clears every tile that holds a letter of your word! With another bonus tile in the word, "
          "it clears every tile.",
          "A free Line Blaster! On your next start card, pick it for a tile that clears its column up to a gap."}},
        {"kyoto/22",
         {"Restless tiles move on to the next letter after every word. Play one and watch!",
          "A gift: Travel Companions! On your next start card, pick them to clear tiles before your first move."}},
        {"kyoto/30", {"Your last stop! Collect every stamp to finish your journey from Paris to Kyoto."}},
    };
    for (const auto& [level, steps] : lessons) {
        SCOPED_TRACE(level);
        // A mismatch does not stop the loop, so one run reports every level whose words differ,
        // each named by the trace.
        EXPECT_THAT(lessonOf(level), ElementsAreArray(steps));
    }
    EXPECT_EQ(engine::config<PowerUpItem>("items/powerUps/VerticalLineBonusTilePowerUp").getDescription(),
              "Start the level with a bonus tile that clears its column, up to the first gap.");
}

}  // namespace
}  // namespace game
