#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/components/fsm/FSMComponent.h"
#include "engine/globals/orientationManager/DeviceOrientation.h"
#include "game/levelState/endConditions/BaseLevelEndCondition.h"
#include "game/levelState/gameboard/Direction.h"

namespace engine {
class GroupsManagerComponent;
}

namespace game {

class BaseLoseEndConditionDialogData;
class GameboardComponent;
class LevelStatusManagerComponent;

/// The referee of a level, on its root. It owns the end conditions and passes the level's messages on to them, turns a
/// played word into a turn of the board, and each time the board comes to rest decides whether the level is over.
class BaseGameModeComponent : public engine::FSMComponent {
public:
    using LevelEndType = BaseLevelEndCondition::LevelEndType;
    using Condition = std::shared_ptr<BaseLevelEndCondition>;
    using Conditions = std::vector<Condition>;

    static constexpr char SESSION_START_KEY[] = "GameModeSessionStartTimeStamp";

    // Each mode's own. Unless it says otherwise, nothing flies to its HUD.

    virtual std::string getHudName() const;
    virtual std::string getPreLevelIconName() const;
    /// Whether a cleared tile, or a cell's collectible, flies to the objective on the HUD.
    virtual bool shouldObjectiveObjectFlyup(const engine::SceneObject* /*object*/) const { return false; }
    /// Comes between the question above and the one below.
    virtual void queueObjectiveObjectFlyup(const engine::SceneObject* /*object*/) {}
    /// In world space.
    virtual stage::Vec2 getLocationForObjectiveFlyup(const engine::SceneObject* object) const;

    // End conditions

    virtual void addLevelEndCondition(const Condition& condition);
    virtual void addLevelEndCondition(const Conditions& conditions);
    virtual void removeLevelEndCondition(const Condition& condition);
    virtual void removeLevelEndCondition(const Conditions& conditions);
    /// The collection and golf modes complete theirs when the level's root enters the scene.
    virtual const Condition& getWinConditionToDisplay() const { return mWinConditionToDisplay; }
    virtual void setWinConditionToDisplay(Condition condition) { mWinConditionToDisplay = std::move(condition); }

    /// False when there is none of that type.
    bool areAllConditionsMet(LevelEndType type) const;
    bool isAnyConditionMet(LevelEndType type) const { return !getEndConditionsMet(type).empty(); }
    /// The lowest priority value first.
    Conditions getEndConditionsMet(LevelEndType type) const;
    void setEndConditionMapEntry(const BaseLevelEndCondition* condition, bool isMet);
    void setEndConditionMapEntryByType(LevelEndType type, bool isMet);
    /// The mean ratio of the win conditions, and the sum of what remains of them.
    void getObjectiveStats(float& ratio, int& remaining) const;

    /// The points that each tile of the last word scores for the word's length.
    unsigned calculateScoreMultiplierForWordLength() const;
    void updateDynamicTuningRating(bool won);
    const engine::SignalDispatcher<LevelEndType>& getLevelEndedSignal() const { return mLevelEndedSignal; }
    /// A level that is quit keeps the life that it took.
    static void releaseHeldLife();

    // Analytics, in BaseGameModeAnalytics.cpp

    static std::string deviceOrientationString(engine::DeviceOrientation orientation);
    void sendTrackCallOnLevelEnd();
    void trackWordLengthPlayed();
    void trackTiltCount();
    void trackAverageTimePlayed() const;
    void trackTotalTimePlayed(bool hasQuit) const;

protected:
    void onRegisterSerializedMembers() override;
    /// A mode calls this first, then adds its conditions.
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

    virtual void onLevelWinConditionMet(BaseLevelEndCondition* condition);
    virtual void onLevelLoseConditionMet(BaseLevelEndCondition* condition);
    virtual void onWordPlayed(const std::string& word);
    /// Queues the board's states for a played word: by default its tiles clear, and new ones fall in.
    virtual void updateGameboard();
    virtual void updateLevelStatus();

    /// Adds the two, and displays the first.
    void setObjective(const Condition& win, const Condition& lose);
    /// The same, for a level that is lost by running out of moves.
    void setObjective(const Condition& win);

    GameboardComponent& getGameboard() const;
    LevelStatusManagerComponent& getLevelStatus() const;
    const engine::GroupsManagerComponent& getGroupsManager() const;
    engine::SceneObject& getObjectiveHud() const;

private:
    struct Entry {
        Condition condition;
        bool isMet = false;
    };

    void setEndConditions(const Conditions& conditions) { addLevelEndCondition(conditions); }

    // These stand in BaseGameModeLevelEnd.cpp.
    void startLevelEndSequenceIfOver();
    void winLevel();
    void loseLevel();
    void offerToPlayOn(const std::string& dialogDataPath);
    std::string getReasonForLoss() const;
    void onMovesPurchased();
    void unblockGameboard();
    void onGiveUpButtonPressed();
    void disconnectLoseEndConditionaDialogSignals();
    void onSceneExited(engine::SceneState* state);

    // These stand in BaseGameModeAnalytics.cpp.
    void onGravityChanged(Direction gravity);
    void trackFirstMove() const;
    static std::int64_t getSecondsPlayed();

    std::vector<Entry> mEndConditions;  ///< In order of adding.
    Condition mWinConditionToDisplay;
    std::shared_ptr<BaseLoseEndConditionDialogData> mLoseDialogData;  ///< While its dialog is open.
    engine::SignalDispatcher<LevelEndType> mLevelEndedSignal;

    std::string mLastPlayedWord;
    int mWordsPlayed = 0;
    std::map<std::size_t, int> mWordLengthCounts;
    std::map<std::string, int> mTiltCounts;
};

}  // namespace game
