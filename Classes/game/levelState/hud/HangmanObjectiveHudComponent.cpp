/*
 * Lays out a phrase as two tiles for each letter, an empty slot with a hidden full tile on the
 * same spot, and reveals the full tiles as letters are guessed. Both tile lists run parallel to
 * the phrase, so a character's index also finds its tiles. They hang from one container, which
 * must exist before they are created. A check of the condition leads only to `update`, while a
 * change of gravity turns the container and lays everything out again.
 */
#include "game/levelState/hud/HangmanObjectiveHudComponent.h"

#include <algorithm>

#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "game/levelState/endConditions/PhraseGuessedEndCondition.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/hud/HudUtilities.h"

namespace game {

namespace {

constexpr char EMPTY_TILE[] = "objects/levels/HUD/emptyHangmanTile";
constexpr char FULL_TILE[] = "objects/levels/HUD/fullHangmanTile";
constexpr char MESSAGE_SET_STRING[] = "SetString";
constexpr char MESSAGE_TRIGGER_MESSAGES[] = "TriggerMessages";

constexpr float HALF_TURN = 180.0f;
constexpr float QUARTER_TURN_BACK = -90.0f;

/// Whether the phrase must run from the screen's right to its left, for the player to read it the usual way.
bool runsBackwards(Direction gravity) { return gravity == Direction::Up || gravity == Direction::Left; }

}  // namespace

REGISTER_SERIALIZED_TYPE(HangmanObjectiveHudComponent);

// A full tile is placed along with its slot, so the answer holds even while the letter is still
// hidden.
stage::Vec2 HangmanObjectiveHudComponent::getWorldPositionForPhraseIndex(int index) const {
    ENGINE_ASSERT(index >= 0 && index < std::ssize(mFullTiles) && mFullTiles[index], "Invalid Index");
    return mFullTiles[index]->getWorldPosition();
}

void HangmanObjectiveHudComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&HangmanObjectiveHudComponent::mPadding>("Padding");
    registerMember<&HangmanObjectiveHudComponent::mMaxWidth>("MaxWidth");
}

void HangmanObjectiveHudComponent::onInitialize() {
    mContainer = stage::make<stage::Node>();
    getOwner()->addChild(mContainer);
}

void HangmanObjectiveHudComponent::onAddedToScene() {
    getGameboard().getGravityChangedSignal().connect<&HangmanObjectiveHudComponent::onGameboardGravityChanged>(this);
    mCondition = hud::getDisplayedCondition(*getSceneRoot());
    mCondition->getConditionCheckedSignal().connect<&HangmanObjectiveHudComponent::update>(this);
    // The layout reaches through both lists for each letter, so the tiles must be created first.
    // It ends in `update`, which shows letters already guessed without waiting for the next check.
    createPhraseTiles(mCondition->getHudString());
    updatePhraseTilesPosition(mCondition->getHudString());
}

void HangmanObjectiveHudComponent::onRemovedFromScene() {
    // The gameboard may be gone by now, but the condition is kept alive by the shared pointer
    // taken when the component was added.
    if (const auto* const board = getRootComponent<GameboardComponent>()) {
        board->getGravityChangedSignal().disconnect<&HangmanObjectiveHudComponent::onGameboardGravityChanged>(this);
    }
    mCondition->getConditionCheckedSignal().disconnect<&HangmanObjectiveHudComponent::update>(this);
}

void HangmanObjectiveHudComponent::createPhraseTiles(const std::string& phrase) {
    ENGINE_ASSERT(mEmptyTiles.empty() && mFullTiles.empty(), "createPhraseTiles has already been called");
    mEmptyTiles.resize(phrase.size());
    mFullTiles.resize(phrase.size());

    engine::SceneFactory& factory = engine::globals().getSceneFactory();
    for (std::size_t i = 0; i < phrase.size(); ++i) {
        if (phrase[i] == ' ') continue;
        mEmptyTiles[i] = factory.createSceneObject(EMPTY_TILE);
        mFullTiles[i] = factory.createSceneObject(FULL_TILE);
        mFullTiles[i]->setVisible(false);
        mContainer->addChild(mEmptyTiles[i]);
        mContainer->addChild(mFullTiles[i]);
    }
    rotateHUDForGravityDirection(getGameboard().getHUDGravity());
}

// With the default sizes and gravity down, "HELLO WORLD" has 11 characters, 550 against 450, so
// its first line lies at y 25. The space at index 5 wraps, which puts the second line at -25. Both
// words span x 0 to 200, and the container moves to -100 to centre them.
void HangmanObjectiveHudComponent::updatePhraseTilesPosition(const std::string& phrase) {
    const Direction gravity = getGameboard().getHUDGravity();
    const int length = static_cast<int>(phrase.size());
    const int lineStep = isVertical(gravity) ? -mPadding : mPadding;

    // A phrase of two lines is centred between them.
    int y = length * mPadding > mMaxWidth ? -lineStep / 2 : 0;
    int column = 0;
    int widestX = 0;
    for (int i = 0; i < length; ++i) {
        if (phrase[i] != ' ') {
            const int x = mPadding * column;
            const stage::Vec2 position{static_cast<float>(x), static_cast<float>(y)};
            mEmptyTiles[i]->setPosition(position);
            mFullTiles[i]->setPosition(position);
            mFullTiles[i]->setRotation(isVertical(gravity) ? 0.0f : QUARTER_TURN_BACK);
            widestX = std::max(widestX, x);
        } else if (doesNextWordOverflow(phrase, i, column)) {
            // A space that ends a line takes no column, so the next word starts at column 0.
            column = 0;
            y += lineStep;
            continue;
        }
        ++column;
    }

    // The offset is in the parent's space, where the half turn makes the columns run towards
    // negative x, so its sign must flip too.
    mContainer->setPositionX(static_cast<float>(runsBackwards(gravity) ? widestX : -widestX) / 2);
    update(phrase);
}

// When no space follows, `find` gives `npos`, the largest value, and the last index is taken
// instead. For "HELLO WORLD" that makes 5 + 10 - 5 = 10 columns, 500 against 450, so the second
// word wraps.
bool HangmanObjectiveHudComponent::doesNextWordOverflow(const std::string& phrase, int spaceIndex, int column) const {
    // The last word counts one column less than the others, and phrases have been chosen to fit that way.
    const auto end = static_cast<int>(std::min(phrase.find(' ', spaceIndex + 1), phrase.size() - 1));
    return mPadding * (column + end - spaceIndex) > mMaxWidth;
}

void HangmanObjectiveHudComponent::update(const std::string& phrase) {
    for (std::size_t i = 0; i < phrase.size(); ++i) {
        if (phrase[i] == ' ' || PhraseGuessedEndCondition::isLetterNotGuessed(phrase[i])) continue;
        engine::SceneObject& tile = *mFullTiles[i];
        // Passing over tiles already shown sends the messages once for each tile, when its letter
        // is first revealed.
        if (tile.isVisible()) continue;

        tile.sendMessage(MESSAGE_SET_STRING, std::string(1, phrase[i]), false);
        tile.sendMessage(MESSAGE_TRIGGER_MESSAGES);
        tile.setVisible(true);
    }
}

void HangmanObjectiveHudComponent::rotateHUDForGravityDirection(Direction gravity) {
    mContainer->setRotation(runsBackwards(gravity) ? HALF_TURN : 0.0f);
}

// Turning the container alone would leave its offset, the direction of the lines and the letters'
// own rotation set for the old gravity.
void HangmanObjectiveHudComponent::onGameboardGravityChanged() {
    rotateHUDForGravityDirection(getGameboard().getHUDGravity());
    updatePhraseTilesPosition(mCondition->getHudString());
}

GameboardComponent& HangmanObjectiveHudComponent::getGameboard() const {
    return requireRootComponent<GameboardComponent>("Scene should have a gameboard component");
}

}  // namespace game
