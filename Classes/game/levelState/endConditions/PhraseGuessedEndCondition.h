#pragma once

#include <map>
#include <vector>

#include "game/levelState/endConditions/BaseLevelEndCondition.h"

namespace engine {
class SceneObject;
}

namespace game {

/// Met when a hidden phrase has been uncovered. Each cleared tile uncovers one place of its letter.
class PhraseGuessedEndCondition : public BaseLevelEndCondition {
public:
    static constexpr char HIDDEN_LETTER = '_';
    static constexpr int NO_INDEX = -1;

    PhraseGuessedEndCondition();
    PhraseGuessedEndCondition(LevelEndType type, std::string phrase);

    static std::string convertLettersToBlanks(std::string text);
    static bool isLetterNotGuessed(char character) { return character == HIDDEN_LETTER; }
    /// "AB CD" gives "A B  C D".
    static std::string addSpacesBetweenLetters(const std::string& text);

    /// The phrase, with a space in place of each uncovered letter.
    const std::string& getLettersRemaining() const { return mLettersRemaining; }
    /// Whether no place is left for a tile of that letter, which is in upper case.
    bool hasLetterBeenGuessedOrQueuedForFlyup(char letter) const { return !mHiddenIndices.contains(letter); }
    /// Reserves a place for the tile to fly to. It is uncovered when the tile has finished clearing.
    bool tryQueueTileForFlyup(const engine::SceneObject* tile);
    /// The reserved place, or `NO_INDEX`.
    int getQueuedFlyupPhraseIndexForTile(const engine::SceneObject* tile) const;

    bool isConditionMet() const override { return mRevealedPhrase == mPhrase; }
    std::string getHudString() const override { return mRevealedPhrase; }
    void getObjectiveStats(float& ratio, int& remaining) const override;
    std::string getEndConditionNameForStats() const override { return "find_the_phrase"; }

protected:
    void registerSerializedMembers() override;
    void onSerializedMembersAssigned() override { hidePhrase(); }

private:
    void hidePhrase();
    /// `NO_INDEX` when the letter has no free place.
    int getRandomIndexForLetterAndErase(char letter);
    void onTileFinishedClearing(engine::SceneObject* tile);

    std::string mPhrase;
    std::string mRevealedPhrase;
    std::string mLettersRemaining;
    std::map<char, std::vector<int>> mHiddenIndices;  ///< Without the reserved ones.
    std::map<const engine::SceneObject*, int> mQueuedIndices;
};

}  // namespace game
