/*
 * Plays a level turn by turn until it is won, covered by a dialog or left without a word to play.
 * A turn first waits for the board to rest, then does what the showing tutorial step asks or, with
 * none showing, swipes a word. The words come from the board's own list, are cut down to common
 * ones whose tiles take touches, thinned at random, and weighed by a WordAppraiser under the
 * gravities allowed. A search that finds no word sets a flag that ends play at the next turn.
 */
#include "support/Player.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unordered_set>

#include "engine/components/touch/TouchComponent.h"
#include "engine/components/utility/GroupsManagerComponent.h"
#include "engine/globals/Globals.h"
#include "engine/utilities/StringUtilities.h"
#include "game/UI/powerups/BasePowerUpButtonComponent.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/gameboard/GameboardInformationComponent.h"
#include "game/levelState/gameboard/GameboardStates.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/hazards/TiltLockHazardTileComponent.h"
#include "game/levelState/powerUps/PowerUpManagerComponent.h"
#include "game/levelState/tiles/LetterTileComponent.h"
#include "game/levelState/tutorial/ConstrainGameboardInteractionComponent.h"
#include "game/levelState/tutorial/TutorialStepComponent.h"
#include "game/levelState/tutorial/TutorialStepEndConditions.h"
#include "stage/core/Clock.h"
#include "support/WordAppraiser.h"

namespace support {
namespace {

using game::Direction;
using Path = Level::Path;

constexpr char WON_DIALOG[] = "levelWonDialog";
constexpr float LONGEST_FINALE_SECONDS = 90.0f;
constexpr float ARROW_TURN_SECONDS = 1.0f;
/// Long enough for a power-up's button, and its effect on the tiles, to be done.
constexpr float POWER_UP_SECONDS = 1.0f;
/// Longer than a double tap, whose second tap a card that has only just come would not take.
constexpr float READING_SECONDS = 0.7f;
// Run once the board reports rest, so that whatever follows from that rest can begin before the
// next look.
constexpr int FRAMES_TO_LOOK = 3;
constexpr int MOST_TURNS = 200;
constexpr char POWER_UP_BUTTONS[] = "PowerUpButtons";
constexpr char CONFIRM_POWER_UP[] = "ConfirmPowerUp";

/// Of a thousand words on the board, by their length. It makes for words of four or five letters.
constexpr unsigned NOTICED_PER_THOUSAND[game::WordList::MAX_WORD_LENGTH + 1] = {0, 0, 100, 400, 100, 12, 5, 3};

/// What a word must gain to be worth turning the device for.
constexpr double BOTHER_OF_TILTING = 0.5;

// Also the order of trial in choose, where the earlier of two equal moves wins: Down beats Up at
// the same worth.
constexpr Direction GRAVITIES[] = {Direction::Down, Direction::Left, Direction::Right, Direction::Up};

// The file is read once, at the first call, and split at white space. Matching is exact, so case
// counts.
const std::unordered_set<std::string>& commonWords() {
    static const auto words = [] {
        std::ifstream list(buildFolder() / "common-words.txt");
        return std::unordered_set<std::string>(std::istream_iterator<std::string>(list), {});
    }();
    return words;
}

}  // namespace

Player::Result Player::playLevelFile(const std::string& levelName) {
    if (!engine::Globals::getIfReady()) mLevel.boot();
    // Both seeds are set before the level starts, because its letters follow from them. mAttention
    // is not seeded again: a second level on the same Player goes on with the next numbers of its
    // sequence.
    stage::clock::fixSeeds(mSeed);
    srand48(mSeed);
    mLevel.startLevelFile(levelName);
    return play();
}

Player::Result Player::play() {
    mLevel.joinLevel();
    // A flag left from an earlier level would end this one at its first turn.
    mIsStuck = false;
    for (int turn = 0; takeTurn(); ++turn) {
        // takeTurn runs before this test, so 200 turns may pass, and the throw comes when the
        // 201st also finds the level unfinished.
        if (turn == MOST_TURNS) throw std::runtime_error("The level never ends");
    }
    // Read before the wait, since the board may have left this state by the time the dialog shows.
    // A loss or a stuck board skips the wait.
    const bool isWon = mLevel.board().isInState<game::GameboardComponent::BeginFinaleState>();
    if (isWon) mLevel.waitForState(WON_DIALOG, LONGEST_FINALE_SECONDS);
    const Result result{isWon, mLevel.status().getScore(), mLevel.status().getMasteryLevelAchieved(),
                        static_cast<unsigned>(mLevel.playedWords().size())};
    mLevel.turnDevice(Direction::Down);
    return result;
}

Player::Result Player::playBadly() {
    // choose reads this flag and turns the sign of what a word is worth.
    mWantsToLose = true;
    const Result result = play();
    mWantsToLose = false;
    return result;
}

// A turn that finds no word still returns true; it sets mIsStuck, and the next call returns false.
bool Player::takeTurn() {
    waitForTurn();
    if (isLevelOver()) return false;
    if (const engine::SceneObject* const step = findTutorialStep()) {
        follow(*step);
    } else {
        playAWord();
    }
    return true;
}

void Player::waitForTurn() {
    mLevel.waitForBoard();
    mLevel.step(FRAMES_TO_LOOK);
    const auto& information = mLevel.component<game::GameboardInformationComponent>();
    // The level can end while tiles are still changing, so its end also stops this wait. Tiles
    // that changed may have set the board moving again, hence the second wait for rest below.
    if (!mLevel.stepUntil([&] { return isLevelOver() || !information.doesBoardContainUpdatingTiles(); })) {
        throw std::runtime_error("The letters never stop changing");
    }
    mLevel.waitForBoard();
}

bool Player::isLevelOver() const {
    return mIsStuck || mLevel.isCovered() || mLevel.board().isInState<game::GameboardComponent::BeginFinaleState>();
}

engine::SceneObject* Player::findTutorialStep() const {
    // Only direct children of the root are looked at, and the first one with a step component is
    // taken.
    for (const auto& child : mLevel.root().getChildren()) {
        auto* const object = dynamic_cast<engine::SceneObject*>(child.get());
        if (object && object->getComponent<game::TutorialStepComponent>()) return object;
    }
    return nullptr;
}

void Player::follow(const engine::SceneObject& step) {
    // The end condition attached to the step decides what is done, and the first match wins.
    if (step.getComponent<game::RemoveOnTapAnywhereTutorialStepEndCondition>()) {
        mLevel.stepSeconds(READING_SECONDS);
        mLevel.tap(mLevel.centerOf("Bubble"));
    } else if (step.getComponent<game::GravityTutorialStepEndConditionComponent>()) {
        tilt(game::turned(mLevel.board().getGravity(), -2));
    } else if (step.getComponent<game::PowerUpSelectedTutorialStepEndConditionComponent>()) {
        tapOfferedPowerUp(step);
    } else if (step.getComponent<game::ItemQuantityChangedTutorialStepEndConditionComponent>()) {
        // The step leaves the scene once the power-up has done its work.
        const std::string name = step.getName();
        // A power-up that picks tiles is left only those that the step allows; any other is still to be chosen.
        const std::vector<Cell> cells = touchableCells();
        if (cells.empty()) {
            tapOfferedPowerUp(step);
            if (mLevel.isShown(CONFIRM_POWER_UP)) mLevel.tap(CONFIRM_POWER_UP);
        }
        // A power-up that may take any tile takes the first letter, which counts for the level as a crate does not;
        // what it leaves is for play.
        std::vector<Cell> choices = cells;
        // Letters move to the front and the rest behind, both in the board's order: crate, A,
        // crate, B becomes A, B, crate, crate.
        std::stable_partition(choices.begin(), choices.end(), [&](Cell cell) {
            const engine::SceneObject* const tile = mLevel.tileAt(cell.x, cell.y);
            return tile && tile->getComponent<game::LetterTileComponent>();
        });
        for (const Cell cell : choices) {
            // One tap may be all that the step wants, and further taps would then land on ordinary
            // play.
            if (!isStillAsking(step)) break;
            mLevel.tapCell(cell.x, cell.y);
        }
        mLevel.stepSeconds(POWER_UP_SECONDS);
        // The lesson moves on once the power-up has done its work and left the board at rest.
        const auto& powerUps = mLevel.component<game::PowerUpManagerComponent>();
        if (!mLevel.stepUntil([&] { return !powerUps.getLatestActivePowerUp(); }))
            throw std::runtime_error(name + " leaves its power-up at work for ever");
        mLevel.waitForBoard();
        mLevel.step(FRAMES_TO_LOOK);
    } else if (step.getComponentDynamic<game::BaseWordTutorialStepEndCondition>()) {
        // A step that traces a word leaves only that word's tiles to be touched.
        const std::vector<Path> words = findCommonWords();
        if (words.empty()) throw std::runtime_error(step.getName() + " asks for a word that is not there");
        const bool isTraced = step.getComponent<game::ConstrainGameboardInteractionComponent>();
        // The list runs from short to long, so the last path is one of the longest. Where the step
        // does not constrain the board, the word is chosen as in ordinary play.
        isTraced ? mLevel.playPath(words.back()) : playAWord();
    } else {
        mLevel.stepSeconds(1.0f);
    }
}

/// Whether the step is still shown and waiting for what it asks.
bool Player::isStillAsking(const engine::SceneObject& step) const {
    // The step may already be gone, so only its address is compared; the state is read through the
    // object just found in the scene.
    const engine::SceneObject* const shown = findTutorialStep();
    return shown == &step &&
           shown->getComponent<game::TutorialStepComponent>()->isInState<game::TutorialStepComponent::InStepState>();
}

/// The one power-up button that the step leaves to be touched, and that has something to use.
void Player::tapOfferedPowerUp(const engine::SceneObject& step) {
    const auto* const buttons = mLevel.component<engine::GroupsManagerComponent>().getGroup(POWER_UP_BUTTONS);
    // A missing group counts as an empty one and leads to the throw below.
    for (const engine::SceneObject* const button : buttons ? *buttons : engine::GroupsManagerComponent::Group{}) {
        const auto* const touch = button->getComponent<engine::TouchComponent>();
        const auto* const power = button->getComponentDynamic<game::BasePowerUpButtonComponent>();
        if (!touch || !touch->isEnabled() || !power || !power->hasPowerUp()) continue;
        mLevel.tap(button->getName());
        mLevel.stepSeconds(POWER_UP_SECONDS);
        return;
    }
    throw std::runtime_error(step.getName() + " asks for a power-up that cannot be had");
}

std::vector<Cell> Player::touchableCells() const {
    std::vector<Cell> cells;
    for (const game::GridSpaceComponent* const space : mLevel.board().getInteractableGridSpaces()) {
        const engine::SceneObject* const tile = mLevel.tileAt(space->getGridX(), space->getGridY());
        // A space without a tile is left out, as is a tile that has no touch component or has it
        // switched off.
        const auto* const touch = tile ? tile->getComponent<engine::TouchComponent>() : nullptr;
        if (touch && touch->isEnabled()) cells.push_back({space->getGridX(), space->getGridY()});
    }
    return cells;
}

void Player::playAWord() {
    const bool mayTilt = mLevel.status().isTiltEnabled();
    const std::vector<Path> words = findCommonWords();
    // The noticed words are tried first. If none of them can be swiped, all the common ones are,
    // so a player who overlooks everything still moves.
    std::optional<Move> move = choose(notice(words), mayTilt);
    if (!move) move = choose(words, mayTilt);

    if (move && move->gravity != mLevel.board().getGravity()) {
        const Level::Rows before = mLevel.rows();
        tilt(move->gravity);
        // The wait inside tilt may have found the level over, and a swipe now could land on a
        // dialog.
        if (isLevelOver()) return;
        // Tiles that moved make the chosen path stale, so a word is sought afresh among all common
        // ones, without another tilt. If nothing moved, the path still holds.
        if (mLevel.rows() != before) move = choose(findCommonWords(), false);
    }
    mIsStuck = !move;
    if (mIsStuck) return;

    // The count of played words tells whether the swipe was taken: if it was 4 and is still 4, the
    // word was refused. The rows are also kept from before the swipe, so that the error shows the
    // letters it was tried on.
    const std::size_t played = mLevel.playedWords().size();
    const Level::Rows before = mLevel.rows();
    mLevel.playPath(move->word);
    if (mLevel.playedWords().size() == played) {
        throw std::runtime_error("A listed word was refused at " + std::to_string(move->word.front().x) + "," +
                                 std::to_string(move->word.front().y) + " of\n" +
                                 engine::StringUtilities::join(before, "\n"));
    }
}

void Player::tilt(Direction gravity) {
    mLevel.tilt(gravity);
    mLevel.stepSeconds(ARROW_TURN_SECONDS);
    // Waiting here lets the caller read the board, or find the level over, as soon as this
    // returns.
    waitForTurn();
}

/// Those whose tiles take touches, the shortest first.
std::vector<Path> Player::findCommonWords() const {
    const game::WordList& list = mLevel.component<game::GameboardInformationComponent>().getAvailableWordList();
    // Relies on every cell of a listed word holding a tile with a touch component.
    const auto takesTouches = [this](Cell cell) {
        const engine::SceneObject& tile = *mLevel.tileAt(cell.x, cell.y);
        return tile.getComponent<engine::TouchComponent>()->isEnabled();
    };
    std::vector<Path> paths;
    // Going up by length gives the order that follow relies on when it takes the last path. A
    // length may have no list at all, which is passed over.
    for (int length = 2; length <= static_cast<int>(game::WordList::MAX_WORD_LENGTH); ++length) {
        const auto* const words = list.getWordsOfLength(length);
        if (!words) continue;
        for (const game::WordList::Word& word : *words) {
            if (!commonWords().contains(word.text)) continue;
            Path path;
            for (const auto& place : word.path) path.push_back({place.x, place.y});
            if (std::ranges::all_of(path, takesTouches)) paths.push_back(std::move(path));
        }
    }
    return paths;
}

std::vector<Path> Player::notice(std::vector<Path> words) {
    // One number is drawn for each word: a three-letter word stays when the remainder is 0 to 399,
    // a five-letter one when it is 0 to 11. A change in the number or order of the words therefore
    // changes what is noticed later.
    std::erase_if(words, [this](const Path& word) { return mAttention() % 1000 >= NOTICED_PER_THOUSAND[word.size()]; });
    return words;
}

std::optional<Player::Move> Player::choose(const std::vector<Path>& words, bool mayTilt) const {
    const WordAppraiser appraiser(mLevel);
    std::optional<Move> best;
    double bestWorth = 0;
    for (const Direction gravity : GRAVITIES) {
        const bool needsTilt = gravity != mLevel.board().getGravity();
        if (needsTilt && !mayTilt) continue;
        for (const Path& word : words) {
            if (!canSwipe(word, gravity)) continue;
            // A word worth 3 as the device stands beats one worth 3.4 after a tilt, since 3.4 -
            // 0.5 = 2.9. When losing is wanted, worths of 3 and 2 become -3 and -2, so the poorer
            // word wins.
            const double worth =
                appraiser.worthOf(word, gravity) * (mWantsToLose ? -1 : 1) - (needsTilt ? BOTHER_OF_TILTING : 0);
            // The first move is taken whatever its worth, even below zero; a later one must be
            // strictly better.
            if (best && worth <= bestWorth) continue;
            best = Move{word, gravity};
            bestWorth = worth;
        }
    }
    return best;
}

bool Player::canSwipe(const Path& word, Direction gravity) const {
    // A tile without a lock does not stand in the way, and one with a lock must allow this
    // gravity. A single refused tile rules out the whole word.
    return std::ranges::all_of(word, [&](Cell cell) {
        const auto* const lock = mLevel.tileAt(cell.x, cell.y)->getComponent<game::TiltLockHazardTileComponent>();
        return !lock || lock->isTileSelectable(gravity);
    });
}

}  // namespace support
