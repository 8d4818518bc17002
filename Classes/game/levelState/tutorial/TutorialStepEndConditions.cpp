/*
 * Decides when a tutorial step is over. A condition starts to watch the board, an item, a timer or
 * the player's input when its object enters the scene, and those that connect to a signal let go
 * of it on leaving. Most report through meet, which records the fact before it signals, so a step
 * still in its intro can ask later. Word conditions also restrict which words may be played, and a
 * named word that can no longer be spelled ends its step too.
 */
#include "game/levelState/tutorial/TutorialStepEndConditions.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/components/touch/KeyboardComponent.h"
#include "engine/utilities/StringUtilities.h"
#include "game/configData/BaseItem.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/gameboard/TileSelectionComponent.h"
#include "game/levelState/gameboard/WordFormationComponent.h"
#include "game/levelState/gameboard/WordRestrictions.h"
#include "game/levelState/tiles/LetterTileComponent.h"
#include "game/levelState/tutorial/ConstrainGameboardInteractionComponent.h"
#include "game/levelState/tutorial/TutorialStepComponent.h"

namespace game {
namespace {

using Cells = GameboardComponent::GridSpaces;

// Diagonals count, and a cell is not next to itself: (2,3) touches (3,4) but not (4,3).
bool isNextTo(const GridSpaceComponent& one, const GridSpaceComponent& other) {
    return &one != &other && std::abs(one.getGridX() - other.getGridX()) <= 1 &&
           std::abs(one.getGridY() - other.getGridY()) <= 1;
}

char lowerLetterIn(const GridSpaceComponent& cell) {
    const char letter = LetterTileComponent::letterOf(cell.getTileObject());
    // Folds only A to Z and returns any other character unchanged. The word compared with it has
    // to be in lower case already.
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

/// Whether a swipe through touching cells of `cells`, each at most once, after `path`, can spell the rest of `word`.
bool canSpellOnFrom(const Cells& cells, std::string_view word, std::vector<const GridSpaceComponent*>& path) {
    // The path's length is also the index of the next letter to find, so a path as long as the
    // word has spelled it all.
    if (path.size() == word.size()) return true;
    for (const GridSpaceComponent* const cell : cells) {
        // The list may hold null cells and cells without a tile; neither can supply a letter.
        if (!cell || !cell->getTileObject() || lowerLetterIn(*cell) != word[path.size()]) continue;
        // For "noon" with a single O on the cells, the path N, O finds that O again and refuses
        // it. The first letter may lie anywhere, as there is nothing yet for it to touch.
        if (std::ranges::find(path, cell) != path.end() || (!path.empty() && !isNextTo(*path.back(), *cell))) continue;
        path.push_back(cell);
        if (canSpellOnFrom(cells, word, path)) return true;
        // Takes the cell back to try another. If "to" starts on a T with no O beside it, that T is
        // dropped and the next T gets its turn.
        path.pop_back();
    }
    return false;
}

bool canSpell(const Cells& cells, std::string_view word) {
    std::vector<const GridSpaceComponent*> path;
    return canSpellOnFrom(cells, word, path);
}

}  // namespace

REGISTER_SERIALIZED_TYPE(PlayWordTutorialStepEndCondition);
REGISTER_SERIALIZED_TYPE(ActivateBonusTileTutorialStepEndCondition);
REGISTER_SERIALIZED_TYPE(GravityTutorialStepEndConditionComponent);
REGISTER_SERIALIZED_TYPE(ItemQuantityChangedTutorialStepEndConditionComponent);
REGISTER_SERIALIZED_TYPE(PowerUpSelectedTutorialStepEndConditionComponent);
REGISTER_SERIALIZED_TYPE(RemoveAfterDelayTutorialStepEndCondition);
REGISTER_SERIALIZED_TYPE(RemoveOnTapAnywhereTutorialStepEndCondition);

BaseTutorialStepEndConditionComponent& BaseTutorialStepEndConditionComponent::of(const engine::SceneObject& step) {
    // Looks up by the base type, so any kind of condition will do. Just the one returned here is
    // heeded, so a step should carry a single condition.
    auto* const endCondition = step.getComponentDynamic<BaseTutorialStepEndConditionComponent>();
    ENGINE_ASSERT(endCondition, "TutorialStepComponent state needs an end condition");
    return *endCondition;
}

void BaseTutorialStepEndConditionComponent::meet() {
    // Set before the signal, so a listener that asks hasBeenMet gets true. Conditions may call
    // this repeatedly; the step stops listening after the first time it hears it.
    mHasBeenMet = true;
    conditionMet();
}

// Words

void BaseWordTutorialStepEndCondition::onAddedToScene() {
    WordFormationComponent& wordFormation = getWordFormation();
    // Any valid word ends the step. It is the restrictions added below that narrow down which
    // words those can be, and without them every valid word will do.
    wordFormation.getValidWordPlayedSignal().connect<&BaseWordTutorialStepEndCondition::meet>(this);
    // Kept in a member because removal has to hand back the same objects that were added.
    mRestrictions = createRestrictions(wordFormation);
    for (const auto& restriction : mRestrictions) wordFormation.addWordRestriction(restriction);
}

void BaseWordTutorialStepEndCondition::onRemovedFromScene() {
    WordFormationComponent& wordFormation = getWordFormation();
    wordFormation.getValidWordPlayedSignal().disconnect<&BaseWordTutorialStepEndCondition::meet>(this);
    // The exchange leaves the member empty, so a step added to the scene again starts with new
    // restrictions.
    for (const auto& restriction : std::exchange(mRestrictions, {})) wordFormation.removeWordRestriction(restriction);
}

WordFormationComponent& BaseWordTutorialStepEndCondition::getWordFormation() const {
    return requireRootComponent<WordFormationComponent>("No WordFormationComponent defined.");
}

void PlayWordTutorialStepEndCondition::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&PlayWordTutorialStepEndCondition::mWord>("Word");
    registerMember<&PlayWordTutorialStepEndCondition::mLength>("Length");
}

void PlayWordTutorialStepEndCondition::onAddedToScene() {
    BaseWordTutorialStepEndCondition::onAddedToScene();
    // A step that asks only for a length, or for any word, has no particular word to look for on
    // the board.
    if (mWord.empty()) return;
    // Any move ends on a board at rest, and the step begins on one.
    requireRootComponent<GameboardComponent>("No GameboardComponent found!")
        .getEnterIdleStateSignal()
        .connect<&PlayWordTutorialStepEndCondition::endUnlessTheWordIsThere>(this);
    endUnlessTheWordIsThere();
}

void PlayWordTutorialStepEndCondition::onRemovedFromScene() {
    BaseWordTutorialStepEndCondition::onRemovedFromScene();
    if (const auto* const board = getRootComponent<GameboardComponent>()) {
        board->getEnterIdleStateSignal().disconnect<&PlayWordTutorialStepEndCondition::endUnlessTheWordIsThere>(this);
    }
}

void PlayWordTutorialStepEndCondition::endUnlessTheWordIsThere() {
    // The restriction admits no word but mWord, so once the cells cannot spell it the player would
    // be stuck; the step ends instead. After the word has been played its tiles may be gone, and
    // hasBeenMet keeps that from counting a second time.
    if (!hasBeenMet() && !canAllowedCellsSpellWord()) meet();
}

bool PlayWordTutorialStepEndCondition::canAllowedCellsSpellWord() const {
    const auto* const constraint = getOwner()->getComponent<ConstrainGameboardInteractionComponent>();
    // Without a limit on the cells no search is made, and the word is taken to be there.
    if (!constraint || constraint->getGridIndicesAllowed().empty()) return true;
    const GameboardComponent::GridSpaces cells =
        getRootComponent<GameboardComponent>()->getGridSpaces(constraint->getGridIndicesAllowed());
    // Lowers a copy to match lowerLetterIn, while mWord keeps its spelling for the restriction.
    std::string word = mWord;
    engine::StringUtilities::convertToLower(word);
    return canSpell(cells, word);
}

auto PlayWordTutorialStepEndCondition::createRestrictions(WordFormationComponent& wordFormation) const -> Restrictions {
    Restrictions restrictions;
    // The two are independent: a word and a length of 3 add both, while an empty word and a length
    // of 0 add none.
    if (!mWord.empty()) restrictions.push_back(std::make_shared<WordPlayedRestriction>(&wordFormation, mWord));
    if (mLength >= 1) restrictions.push_back(std::make_shared<ExactLengthRestriction>(&wordFormation, mLength));
    return restrictions;
}

void ActivateBonusTileTutorialStepEndCondition::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&ActivateBonusTileTutorialStepEndCondition::mBonusTilesInWord>("BonusTilesInWord");
}

auto ActivateBonusTileTutorialStepEndCondition::createRestrictions(WordFormationComponent&) const -> Restrictions {
    // Returns before the selection is asked for, so a scene without a TileSelectionComponent is
    // fine when no bonus tiles are required.
    if (mBonusTilesInWord < 1) return {};
    auto& selection = requireRootComponent<TileSelectionComponent>("No TileSelectionComponent defined.");
    return {std::make_shared<ActivateBonusTileRestriction>(&selection, mBonusTilesInWord)};
}

// Gravity

void GravityTutorialStepEndConditionComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&GravityTutorialStepEndConditionComponent::mDirection>("Direction");
}

void GravityTutorialStepEndConditionComponent::onAddedToScene() {
    const auto& board = requireRootComponent<GameboardComponent>("Scene should have a gameboard component");
    board.getGravityChangedSignal().connect<&GravityTutorialStepEndConditionComponent::onGravityChanged>(this);
    // Gravity may already point the wanted way, and then no change would come to report it. The
    // result is recorded even though the step is still in its intro.
    onGravityChanged(board.getGravity());
}

void GravityTutorialStepEndConditionComponent::onRemovedFromScene() {
    if (const auto* const board = getRootComponent<GameboardComponent>()) {
        board->getGravityChangedSignal().disconnect<&GravityTutorialStepEndConditionComponent::onGravityChanged>(this);
    }
}

void GravityTutorialStepEndConditionComponent::onGravityChanged(Direction gravity) {
    if (gravity == mDirection) meet();
}

// Items and power-ups

void ItemQuantityChangedTutorialStepEndConditionComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&ItemQuantityChangedTutorialStepEndConditionComponent::mItemName>("ItemName");
    registerMember<&ItemQuantityChangedTutorialStepEndConditionComponent::mMinAmount>("MinAmount");
    registerMember<&ItemQuantityChangedTutorialStepEndConditionComponent::mMaxAmount>("MaxAmount");
}

void ItemQuantityChangedTutorialStepEndConditionComponent::onAddedToScene() {
    const ItemManager& items = gameGlobals().getItemManager();
    // An unknown item gives no signal to connect to, but its quantity is still checked below.
    if (const BaseItem* const item = items.getItem(mItemName)) {
        item->getQuantityChangedSignal()
            .connect<&ItemQuantityChangedTutorialStepEndConditionComponent::onQuantityChanged>(this);
    }
    // Without bounds checkQuantity accepts any number and would end the step at once, so the first
    // check is left out and the next change of quantity ends it. With a minimum of 1, a player who
    // already has one passes straight away.
    if (mMinAmount != NO_BOUND || mMaxAmount != NO_BOUND) checkQuantity(items.getQuantityWithTemporaryItems(mItemName));
}

void ItemQuantityChangedTutorialStepEndConditionComponent::onRemovedFromScene() {
    if (const BaseItem* const item = gameGlobals().getItemManager().getItem(mItemName)) {
        item->getQuantityChangedSignal()
            .disconnect<&ItemQuantityChangedTutorialStepEndConditionComponent::onQuantityChanged>(this);
    }
}

void ItemQuantityChangedTutorialStepEndConditionComponent::onQuantityChanged(unsigned quantity, const std::string&) {
    checkQuantity(quantity);
}

void ItemQuantityChangedTutorialStepEndConditionComponent::checkQuantity(unsigned quantity) {
    // Both bounds are inclusive: with 1 and 3, quantities 1 to 3 pass while 0 and 4 fail. NO_BOUND
    // is tested before the cast, so the marker itself is never compared as an amount.
    const bool isEnough = mMinAmount == NO_BOUND || quantity >= static_cast<unsigned>(mMinAmount);
    const bool isFewEnough = mMaxAmount == NO_BOUND || quantity <= static_cast<unsigned>(mMaxAmount);
    if (isEnough && isFewEnough) meet();
}

void PowerUpSelectedTutorialStepEndConditionComponent::onAddedToScene() {
    // Only a signal sent while the step is in the scene counts; unlike gravity, the state at the
    // start is not looked at.
    getSelectionSignal().connect<&PowerUpSelectedTutorialStepEndConditionComponent::meet>(this);
}

void PowerUpSelectedTutorialStepEndConditionComponent::onRemovedFromScene() {
    getSelectionSignal().disconnect<&PowerUpSelectedTutorialStepEndConditionComponent::meet>(this);
}

const engine::SignalDispatcher<>& PowerUpSelectedTutorialStepEndConditionComponent::getSelectionSignal() const {
    return requireRootComponent<GameboardComponent>("No GameboardComponent found!").getPowerupSelectionStateSignal();
}

// Steps that only explain

void RemoveAfterDelayTutorialStepEndCondition::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&RemoveAfterDelayTutorialStepEndCondition::mDelay>("Delay");
}

void RemoveAfterDelayTutorialStepEndCondition::onAddedToScene() {
    // The time runs from entering the scene and so includes the intro. With a delay of 2 and an
    // intro of 3, the condition is recorded at 2 and the step exits as soon as the intro is over.
    runAfterDelay(mDelay, [this] { meet(); });
}

RemoveOnTapAnywhereTutorialStepEndCondition::RemoveOnTapAnywhereTutorialStepEndCondition()
    : mListener(stage::makeRef<stage::TouchListener>()) {
    mListener->swallowsTouches = true;
    // Returning true claims the touch even when dismiss ignores it, so a tap during the intro does
    // not fall through to what lies behind.
    mListener->onBegan = [this](stage::Touch*) {
        dismiss();
        return true;
    };
    // Nothing behind the card moves under the wheel, as nothing does under a finger.
    mListener->onWheel = [](stage::Vec2, stage::Vec2) { return true; };
}

// The listener is shared and its callback holds a bare pointer to this component, so it must be
// detached before the component goes.
RemoveOnTapAnywhereTutorialStepEndCondition::~RemoveOnTapAnywhereTutorialStepEndCondition() { mListener->detach(); }

void RemoveOnTapAnywhereTutorialStepEndCondition::onAddedToScene() {
    getOwner()->addListener(mListener);
    // The keyboard is optional. Where the owner has one, releasing a key does the same as a tap.
    if (const auto* const keyboard = getOwner()->getComponent<engine::KeyboardComponent>())
        keyboard->getKeyReleasedSignal().connect<&RemoveOnTapAnywhereTutorialStepEndCondition::dismiss>(this);
}

void RemoveOnTapAnywhereTutorialStepEndCondition::onRemovedFromScene() {
    mListener->detach();
    if (const auto* const keyboard = getOwner()->getComponent<engine::KeyboardComponent>())
        keyboard->getKeyReleasedSignal().disconnect<&RemoveOnTapAnywhereTutorialStepEndCondition::dismiss>(this);
}

void RemoveOnTapAnywhereTutorialStepEndCondition::dismiss() {
    const auto* const step = getOwner()->getComponent<TutorialStepComponent>();
    // Calls conditionMet directly instead of meet, so no record is left behind. A tap during the
    // intro is dropped, and the player has to tap again once the card is fully there. On an object
    // that is not a tutorial step, any tap counts.
    if (!step || !step->isInState<TutorialStepComponent::IntroState>()) conditionMet();
}

}  // namespace game
