#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/componentsCore/SceneComponent.h"
#include "stage/input/Listeners.h"

namespace game {

class BaseGameModeComponent;

/// The scoreboard of one play of a level, on the level's root: moves, score, stars and what was used up.
/// It also writes the result into the player's progression, and sends the level's analytics.
class LevelStatusManagerComponent : public engine::SceneComponent {
public:
    using CountSignal = engine::SignalDispatcher<unsigned>;

    static constexpr char LEVEL_QUIT_SUBTITLE[] = "You quit the level";
    static constexpr char LEVEL_TUNING_EXPERIMENT_CONFIG_DATA[] = "experiments/levelTuning";
    static constexpr char TILT_LOCK_BY_TUTORIAL_CONFIG_DATA[] = "gameboard/tiltUnlocksForLevelData";

    BaseGameModeComponent* getGameMode() const;
    /// The last played level of the player's progression, so that is set before a level is built.
    std::string getCurrentLevelName() const;
    unsigned getPar() const { return mPar; }
    /// Which of the tuned letter distributions the player got.
    int getBagNumber() const { return mBagNumber; }

    /// Also false until the player has reached the level that teaches tilting.
    bool isTiltEnabled() const;
    /// A lesson holds the tilt with this, and lets it go.
    void setTiltEnabled(bool enabled);

    // Score

    unsigned getScore() const { return mScore; }
    /// Announces one star at most, so that the stars light up one by one.
    void addToScore(unsigned points);
    /// The stars announced so far.
    unsigned getCurrentMasteryLevel() const { return mCurrentMasteryLevel; }
    /// The stars that the score is worth.
    unsigned getMasteryLevelAchieved() const;
    bool isNextMasteryLevelReached() const;
    unsigned getMasteryThreshold(unsigned index) const { return mMasteryLevels.at(index); }

    /// What each tile that the last word clears scores on top of its letter.
    unsigned getWordLengthScorePerTileForPreviousTurn() const { return mWordLengthScorePerTile; }
    void setWordLengthScorePerTileForPreviousTurn(unsigned points) { mWordLengthScorePerTile = points; }

    unsigned getNumberOfTilesCleared() const { return mLetterTilesCleared; }
    /// Counts one tile, whatever the argument.
    void addToLetterTilesCleared(unsigned count);

    // Moves

    unsigned getNumberOfMovesRemaining() const { return mMovesRemaining; }
    /// The level's own number, as the tuning experiment changes it.
    unsigned getStartingNumberOfMoves() const;
    /// Negative when more moves were bought than played.
    int getNumberOfMovesElapsed() const;
    void decreaseNumberOfMoves();
    void setNumberOfMoves(unsigned moves);
    void addNumberOfMoves(unsigned moves) { setNumberOfMoves(mMovesRemaining + moves); }

    // Tallies

    unsigned getNumExtrasPurchased() const { return mNumExtrasPurchased; }
    /// Its name and its number, such as "extra_moves_2"; empty before the first.
    const std::string& getLatestExtraPurchase() const { return mLatestExtraPurchase; }
    void incrementNumExtrasPurchased(const std::string& name);

    unsigned getNumBonusTilesCreated() const { return mNumBonusTilesCreated; }
    void incrementNumBonusTilesCreated(unsigned count) { mNumBonusTilesCreated += count; }
    unsigned getNumBonusTilesUsed() const { return mNumBonusTilesUsed; }
    void incrementNumBonusTilesUsed(unsigned count) { mNumBonusTilesUsed += count; }

    unsigned getNumPowerUpUses(const std::string& name) const;
    void incrementNumPowerUpUses(const std::string& name, unsigned count) { mPowerUpUses[name] += count; }

    // The result

    /// Stores stars and score, unless the player has done better before.
    void updateLevelProgression();
    void updateLevelProgressionWithScore(unsigned score);
    /// Compares with the stored score, so it comes before `updateLevelProgression`.
    void recordLevelWonUserStats();
    void onLevelFail(const std::string& reason);

    // Quitting

    void handleQuitDialogButtonOnePress(stage::KeyCode key);
    void handleQuitDialogButtonTwoPress(stage::KeyCode key);
    /// Closes everything that covers the level.
    void closeSettingsMenu();
    void goToLevelFailedDialog();
    /// An empty description leaves the dialog's own.
    static void showLevelLostDialog(const std::string& description = {});

    // Analytics

    std::string getLevelStatsAttribute() const;
    std::string getLevelStatsAttribute(unsigned attempt) const;
    /// One "level_stats" event, stamped with the level, the latest extra and the attempt.
    void trackLevelStat(const std::string& kingdom, const std::string& phylum, const std::string& className,
                        const std::string& value) const;
    /// Comes before the winning attempt is counted.
    void trackLevelAttempts() const;
    void trackLevelWin() const;
    void trackLevelScore(bool success) const;
    void trackQuitFlow(const std::string& phylum, const std::string& className) const;

    const CountSignal& getMasteryLevelGainedSignal() const { return mMasteryLevelGainedSignal; }
    const CountSignal& getScoreUpdatedSignal() const { return mScoreUpdatedSignal; }
    const CountSignal& getTilesClearedChangedSignal() const { return mTilesClearedChangedSignal; }
    const CountSignal& getNumberOfMovesUpdatedSignal() const { return mNumberOfMovesUpdatedSignal; }
    const engine::SignalDispatcher<>& getLevelFailedSignal() const { return mLevelFailedSignal; }
    /// Each time `setTiltEnabled` changes the flag.
    const engine::SignalDispatcher<>& getTiltEnabledChangedSignal() const { return mTiltEnabledChangedSignal; }

protected:
    void onRegisterSerializedMembers() override;
    void onSerializedMembersAssigned() override;

private:
    BaseGameModeComponent& requireGameMode() const;

    unsigned mNumberOfMoves = 0;
    std::vector<unsigned> mMasteryLevels;
    unsigned mPar = 3;
    bool mIsTiltEnabled = true;

    unsigned mScore = 0;
    unsigned mLetterTilesCleared = 0;
    unsigned mMovesRemaining = 0;
    unsigned mCurrentMasteryLevel = 0;
    unsigned mWordLengthScorePerTile = 0;
    unsigned mNumExtrasPurchased = 0;
    std::string mLatestExtraPurchase;
    unsigned mNumBonusTilesCreated = 0;
    unsigned mNumBonusTilesUsed = 0;
    std::map<std::string, unsigned> mPowerUpUses;
    int mBagNumber = 0;

    CountSignal mMasteryLevelGainedSignal;
    CountSignal mScoreUpdatedSignal;
    CountSignal mTilesClearedChangedSignal;
    CountSignal mNumberOfMovesUpdatedSignal;
    engine::SignalDispatcher<> mLevelFailedSignal;
    engine::SignalDispatcher<> mTiltEnabledChangedSignal;
};

}  // namespace game
