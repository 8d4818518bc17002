/*
 * Runs the turns of a level and keeps the marks by which its end is decided. A valid word is
 * recorded and queues the board's next states; the TRIGGER_COMPLETE message then scores the word's
 * length and takes a move. Conditions announce themselves through signals shared by all levels,
 * and the handlers here only mark the matching entry. The marks are read when the board enters its
 * idle state, so a level does not end in the middle of a turn. Signals are connected in
 * onInitialize and onAddedToScene, and onRemovedFromScene must undo both.
 */
#include "game/levelState/gameMode/BaseGameModeComponent.h"

#include <algorithm>

#include "engine/globals/Globals.h"
#include "engine/globals/bridge/android/Storage.h"
#include "engine/utilities/TimeUtilities.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/endConditions/NoRemainingMovesEndCondition.h"
#include "game/levelState/gameboard/GameboardStates.h"
#include "game/levelState/gameboard/WordFormationComponent.h"

namespace game {

namespace {

using engine::globals;
using Mode = BaseGameModeComponent;

constexpr unsigned POINTS_PER_LETTER_OF_THE_WORD = 10;

/// The life that the level cost is still shown while it runs, since a win gives it back.
void setHeldLives(int lives) {
    gameGlobals().getItemManager().setTemporaryItemQuantity(ItemManager::ENERGY_KEY, lives);
}

}  // namespace

REGISTER_SERIALIZED_TYPE(BaseGameModeComponent);

void BaseGameModeComponent::onRegisterSerializedMembers() {
    FSMComponent::onRegisterSerializedMembers();
    // Goes through addLevelEndCondition instead of filling the list directly, so conditions from
    // the data also get the check for duplicates and the forwarding of messages. They add to those
    // that a mode sets in code, and do not replace them.
    registerReadOnlyMember<&Mode::setEndConditions>("EndConditions");
}

void BaseGameModeComponent::onInitialize() {
    registerMessage<&Mode::updateLevelStatus>(levelMessages::TRIGGER_COMPLETE);
    // These two signals are static, so this also hears the conditions of another level that exists
    // at the same time. setEndConditionMapEntry compares pointers and so ignores those.
    BaseLevelEndCondition::getLevelWonSignal().connect<&Mode::onLevelWinConditionMet>(this);
    BaseLevelEndCondition::getLevelLostSignal().connect<&Mode::onLevelLoseConditionMet>(this);

    // Connecting this early lets a word's bonus tiles go off while the bonus meter still lists them.
    const auto& words = requireRootComponent<WordFormationComponent>("No WordFormationComponent found!");
    words.getValidWordPlayedSignal().connect<&Mode::onWordPlayed>(this);
    getGameboard().getEnterIdleStateSignal().connect<&Mode::startLevelEndSequenceIfOver>(this);
}

void BaseGameModeComponent::onAddedToScene() {
    // Must be stored before the first word is played, since getSecondsPlayed subtracts it from the
    // present time.
    globals().getStorage().store(SESSION_START_KEY, engine::TimeUtilities::getCurrentSteadyTimeInSeconds(),
                                 engine::Storage::EXPIRES_AT_ONCE);
    getGameboard().getGravityChangedSignal().connect<&Mode::onGravityChanged>(this);
    // Held on entering, not on building: a replay builds this level while the last one, which clears on leaving, runs.
    setHeldLives(1);
}

void BaseGameModeComponent::onRemovedFromScene() {
    // The next level is built already but enters the scene only now, so what it shows is counted afresh.
    if (const GameGlobals* const game = GameGlobals::getIfReady()) game->getItemManager().clearTemporaryItems();
    // The static signals outlive this component, so a connection left here would call into a
    // destroyed object.
    BaseLevelEndCondition::getLevelWonSignal().disconnect<&Mode::onLevelWinConditionMet>(this);
    BaseLevelEndCondition::getLevelLostSignal().disconnect<&Mode::onLevelLoseConditionMet>(this);
    // Looked up with a null check, unlike in getGameboard(), because a component that is already
    // gone while the level is taken down must not raise an assertion.
    if (const auto* const words = getOwner()->getComponent<WordFormationComponent>()) {
        words->getValidWordPlayedSignal().disconnect<&Mode::onWordPlayed>(this);
    }
    if (const auto* const gameboard = getOwner()->getComponent<GameboardComponent>()) {
        gameboard->getEnterIdleStateSignal().disconnect<&Mode::startLevelEndSequenceIfOver>(this);
        gameboard->getGravityChangedSignal().disconnect<&Mode::onGravityChanged>(this);
    }
}

void BaseGameModeComponent::releaseHeldLife() { setHeldLives(0); }

GameboardComponent& BaseGameModeComponent::getGameboard() const {
    return getOwner()->requireComponent<GameboardComponent>("No GameboardComponent found!");
}

LevelStatusManagerComponent& BaseGameModeComponent::getLevelStatus() const {
    return getOwner()->requireComponent<LevelStatusManagerComponent>("No LevelStatusManagerComponent found!");
}

const engine::GroupsManagerComponent& BaseGameModeComponent::getGroupsManager() const {
    return getOwner()->requireComponent<engine::GroupsManagerComponent>(
        "GroupsManagerComponent doesn't exist in this scene");
}

// The HUD

std::string BaseGameModeComponent::getHudName() const {
    ENGINE_ASSERT(false, "Derived classes to implement");
    return {};
}

std::string BaseGameModeComponent::getPreLevelIconName() const {
    ENGINE_ASSERT(false, "Derived classes to implement");
    return {};
}

// Takes the first member of the group, so a second objective HUD would be ignored.
engine::SceneObject& BaseGameModeComponent::getObjectiveHud() const {
    const auto* const group = getGroupsManager().getGroup(levelGroups::OBJECTIVE_HUD);
    ENGINE_ASSERT(group, "Objective Hud Group must exist");
    return *group->front();
}

stage::Vec2 BaseGameModeComponent::getLocationForObjectiveFlyup(const engine::SceneObject* /*object*/) const {
    return getObjectiveHud().getWorldPosition();
}

// End conditions

void BaseGameModeComponent::addLevelEndCondition(const Condition& condition) {
    ENGINE_ASSERT(condition, "Attempted to insert a NULL condition");
    // A condition that is already listed keeps its entry and its mark, and does not get its
    // messages forwarded a second time.
    if (std::ranges::find(mEndConditions, condition, &Entry::condition) != mEndConditions.end()) return;
    mEndConditions.push_back({condition});
    startForwardingMessagesTo(condition.get());
}

void BaseGameModeComponent::addLevelEndCondition(const Conditions& conditions) {
    for (const Condition& condition : conditions) addLevelEndCondition(condition);
}

// Forwarding is set up with the raw pointer, so it ends while the condition is still held.
// Removing the condition on display does not clear mWinConditionToDisplay, which keeps it alive.
void BaseGameModeComponent::removeLevelEndCondition(const Condition& condition) {
    stopForwardingMessagesTo(condition.get());
    std::erase_if(mEndConditions, [&](const Entry& entry) { return entry.condition == condition; });
}

void BaseGameModeComponent::removeLevelEndCondition(const Conditions& conditions) {
    for (const Condition& condition : conditions) removeLevelEndCondition(condition);
}

// Adds to the conditions already listed. Win conditions from the data must therefore be met as
// well, while only the one given here is displayed.
void BaseGameModeComponent::setObjective(const Condition& win, const Condition& lose) {
    addLevelEndCondition(win);
    addLevelEndCondition(lose);
    setWinConditionToDisplay(win);
}

void BaseGameModeComponent::setObjective(const Condition& win) {
    setObjective(win, std::make_shared<NoRemainingMovesEndCondition>(LevelEndType::Lose));
}

// The check for a met condition is needed because none_of is true for an empty list: without it, a
// level with no win condition would be won the first time the board rests. With two win conditions
// and one met, the answer is false.
bool BaseGameModeComponent::areAllConditionsMet(LevelEndType type) const {
    const auto isOpen = [type](const Entry& entry) { return entry.condition->getType() == type && !entry.isMet; };
    return isAnyConditionMet(type) && std::ranges::none_of(mEndConditions, isOpen);
}

BaseGameModeComponent::Conditions BaseGameModeComponent::getEndConditionsMet(LevelEndType type) const {
    Conditions met;
    for (const Entry& entry : mEndConditions) {
        if (entry.isMet && entry.condition->getType() == type) met.push_back(entry.condition);
    }
    // A stable sort leaves equal priorities in order of adding. Met conditions added with
    // priorities 2, 1 and 1 come out with the second one first, and loseLevel takes its dialog
    // from that front entry.
    std::ranges::stable_sort(met, {}, [](const Condition& condition) { return condition->getPriority(); });
    return met;
}

// A condition that is not in the list changes nothing.
void BaseGameModeComponent::setEndConditionMapEntry(const BaseLevelEndCondition* condition, bool isMet) {
    for (Entry& entry : mEndConditions) {
        if (entry.condition.get() == condition) entry.isMet = isMet;
    }
}

// loseLevel clears the marks of the lose conditions with this, so that a player who buys moves can
// go on.
void BaseGameModeComponent::setEndConditionMapEntryByType(LevelEndType type, bool isMet) {
    for (Entry& entry : mEndConditions) {
        if (entry.condition->getType() == type) entry.isMet = isMet;
    }
}

// Lose conditions are left out. Two win conditions with ratios 0.5 and 1.0 and with 3 and 0
// remaining give 0.75 and 3. Without a win condition both results stay 0, and the check before the
// division avoids 0 / 0.
void BaseGameModeComponent::getObjectiveStats(float& ratio, int& remaining) const {
    ratio = 0.0f;
    remaining = 0;
    int objectives = 0;
    for (const Entry& entry : mEndConditions) {
        if (entry.condition->getType() != LevelEndType::Win) continue;
        float ownRatio = 0.0f;
        int ownRemaining = 0;
        entry.condition->getObjectiveStats(ownRatio, ownRemaining);
        ratio += ownRatio;
        remaining += ownRemaining;
        ++objectives;
    }
    if (objectives > 0) ratio /= static_cast<float>(objectives);
}

// Only marks the condition. startLevelEndSequenceIfOver acts on the mark once the board is idle.
void BaseGameModeComponent::onLevelWinConditionMet(BaseLevelEndCondition* condition) {
    LOG(Trace) << "Level Won!" << getTypeName();
    setEndConditionMapEntry(condition, true);
}

void BaseGameModeComponent::onLevelLoseConditionMet(BaseLevelEndCondition* condition) {
    LOG(Trace) << "Level Lost!" << getTypeName();
    setEndConditionMapEntry(condition, true);
}

// A turn

void BaseGameModeComponent::onWordPlayed(const std::string& word) {
    // Stored first, because trackFirstMove reads it just below and the score for the word's length
    // reads it later in the turn.
    mLastPlayedWord = word;
    if (++mWordsPlayed == 1) trackFirstMove();
    ++mWordLengthCounts[word.size()];
    updateGameboard();
}

// The order of the queue matters: the selected tiles must go off before others can drop into their
// places.
void BaseGameModeComponent::updateGameboard() {
    GameboardComponent& gameboard = getGameboard();
    gameboard.queueState<GameboardComponent::TriggerSelectedTilesState>();
    gameboard.queueState<GameboardComponent::DropTilesState>(true);
}

// Both the length and the points per letter count, so each tile of a five-letter word earns 50,
// and the five together earn 250.
unsigned BaseGameModeComponent::calculateScoreMultiplierForWordLength() const {
    return POINTS_PER_LETTER_OF_THE_WORD * mLastPlayedWord.size();
}

// Runs when TRIGGER_COMPLETE arrives, not when the word is played, and relies on onWordPlayed
// having stored the word.
void BaseGameModeComponent::updateLevelStatus() {
    LevelStatusManagerComponent& status = getLevelStatus();
    status.setWordLengthScorePerTileForPreviousTurn(calculateScoreMultiplierForWordLength());
    status.decreaseNumberOfMoves();
}

}  // namespace game
