#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"
#include "engine/serialization/SerializedValues.h"
#include "game/levelState/gameboard/WordRestrictions.h"

namespace game {

class TileSelectionComponent;

/// Spells the word of the selected tiles, judges it, and plays it when the finger lifts. It sits on the level's root,
/// and is disabled while a power-up picks tiles.
class WordFormationComponent : public engine::BaseTriggerComponent {
public:
    using Signal = engine::SignalDispatcher<>;
    using WordSignal = engine::SignalDispatcher<std::string>;
    /// The whole word after the change, and whether it can be played.
    using LetterSignal = engine::SignalDispatcher<std::string, bool>;

    /// A played word stays until the next one starts.
    const std::string& getWord() const { return mWord; }
    const std::string& getLastSubmittedWord() const { return mLastSubmittedWord; }

    /// Whether the dictionary has it.
    bool isWordValid() const;
    /// Those of the selected tiles, and those added here.
    bool areAllWordRestrictionsMet() const;
    bool canWordBePlayed() const { return isWordValid() && areAllWordRestrictionsMet(); }
    /// False just after sweeping back: a player who backs out of a word does not mean to play its first two letters.
    bool shouldAllowTwoLetterWordSubmissions() const;

    void addWordRestriction(std::shared_ptr<IWordRestriction> restriction);
    void removeWordRestriction(const std::shared_ptr<IWordRestriction>& restriction);
    void removeAllWordRestrictions() { mWordRestrictions.clear(); }

    void submitWord();
    void clearWord();
    /// Sweeps back to a selected tile.
    void deselectAllLetterTilesAfter(const engine::SceneObject* tile);

    const Signal& getWordFormationStartedSignal() const { return mWordFormationStartedSignal; }
    const LetterSignal& getLetterAddedSignal() const { return mLetterAddedSignal; }
    const LetterSignal& getLetterRemovedSignal() const { return mLetterRemovedSignal; }
    const WordSignal& getPreValidWordPlayedSignal() const { return mPreValidWordPlayedSignal; }
    const WordSignal& getValidWordPlayedSignal() const { return mValidWordPlayedSignal; }
    const Signal& getInvalidWordSubmittedSignal() const { return mInvalidWordSubmittedSignal; }
    const Signal& getWordClearedSignal() const { return mWordClearedSignal; }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    TileSelectionComponent& getSelection() const;
    void useSoundsOfCurrentCity();

    void setWord(std::string word);
    void tryToBeginNewWord();
    void addLetterTileObjectToSelection(engine::SceneObject* tile);
    void removeLastLetterTileFromWord();
    void announceSelectionChange();

    void rejectWord();
    void playWord();
    const engine::MessageTriggers& chooseValidWordTriggers() const;
    int countTilesToClear() const;

    engine::MessageTriggers mInvalidWordTriggers;
    engine::MessageTriggers mDefaultValidWordTriggers;
    /// The keys of these two are numbers. The second lets a word that clears many tiles count as a longer one.
    std::map<std::string, std::unique_ptr<engine::SerializedMessageTriggers>> mWordLengthToValidWordTriggers;
    std::map<std::string, int> mClearCountToWordLengthMap;

    std::string mWord;
    std::string mLastSubmittedWord;
    mutable std::optional<bool> mIsWordValid;  ///< Empty until the dictionary has been asked.
    bool mIsSubmitted = true;
    float mTwoLetterDelay = 0.0f;
    std::vector<std::shared_ptr<IWordRestriction>> mWordRestrictions;

    Signal mWordFormationStartedSignal;
    LetterSignal mLetterAddedSignal;
    LetterSignal mLetterRemovedSignal;
    WordSignal mPreValidWordPlayedSignal;
    WordSignal mValidWordPlayedSignal;
    Signal mInvalidWordSubmittedSignal;
    Signal mWordClearedSignal;
};

}  // namespace game
