/*
 * Each rule reads the current word or tile selection when it is asked and stores no verdict, so
 * its answer can change with every tile picked. The weak pointers let a rule outlive the component
 * it watches: each check tests its pointer first and passes once that is null.
 */
#include "game/levelState/gameboard/WordRestrictions.h"

#include "engine/utilities/StringUtilities.h"
#include "game/levelState/gameboard/TileSelectionComponent.h"
#include "game/levelState/gameboard/WordFormationComponent.h"

namespace game {

ExactLengthRestriction::ExactLengthRestriction(const WordFormationComponent* wordFormation, unsigned length)
    : mWordFormation(wordFormation), mLength(length) {}

bool ExactLengthRestriction::isRestrictionMet() const {
    return !mWordFormation || mWordFormation->getWord().size() == mLength;
}

MinimumLengthWordRestriction::MinimumLengthWordRestriction(const WordFormationComponent* wordFormation,
                                                           unsigned minimumLength)
    : mWordFormation(wordFormation), mMinimumLength(minimumLength) {}

// The bound is inclusive: with a minimum of 4, "cat" fails and "cats" passes.
bool MinimumLengthWordRestriction::isRestrictionMet() const {
    return !mWordFormation || mWordFormation->getWord().size() >= mMinimumLength;
}

WordPlayedRestriction::WordPlayedRestriction(const WordFormationComponent* wordFormation, std::string word)
    : mWordFormation(wordFormation), mWord(std::move(word)) {}

// The whole word must match: with "cat" set, "CAT" passes and "cats" fails.
bool WordPlayedRestriction::isRestrictionMet() const {
    return !mWordFormation || engine::StringUtilities::compareIgnoreCase(mWordFormation->getWord(), mWord) == 0;
}

ActivateBonusTileRestriction::ActivateBonusTileRestriction(const TileSelectionComponent* selection,
                                                           int numberOfBonusTiles)
    : mSelection(selection), mNumberOfBonusTiles(numberOfBonusTiles) {}

// With 2 asked for, 3 bonus tiles fail as surely as 1 does.
bool ActivateBonusTileRestriction::isRestrictionMet() const {
    return !mSelection || mSelection->countBonusTiles() == mNumberOfBonusTiles;
}

}  // namespace game
