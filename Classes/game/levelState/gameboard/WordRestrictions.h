#pragma once

#include <string>
#include <utility>

#include "engine/utilities/WeakPtr.h"

namespace game {

class TileSelectionComponent;
class WordFormationComponent;

/// A rule that the word being formed must meet, besides being in the dictionary.
///
/// A pooled tile may carry one out of its level. With nothing left to judge, it counts as met.
class IWordRestriction {
public:
    virtual ~IWordRestriction() = default;

    virtual bool isRestrictionMet() const = 0;
};

class ExactLengthRestriction : public IWordRestriction {
public:
    ExactLengthRestriction(const WordFormationComponent* wordFormation, unsigned length);

    bool isRestrictionMet() const override;

private:
    engine::WeakPtr<const WordFormationComponent> mWordFormation;
    unsigned mLength;
};

class MinimumLengthWordRestriction : public IWordRestriction {
public:
    MinimumLengthWordRestriction(const WordFormationComponent* wordFormation, unsigned minimumLength);

    bool isRestrictionMet() const override;

private:
    engine::WeakPtr<const WordFormationComponent> mWordFormation;
    unsigned mMinimumLength;
};

/// Only this word, in either case.
class WordPlayedRestriction : public IWordRestriction {
public:
    WordPlayedRestriction(const WordFormationComponent* wordFormation, std::string word);

    bool isRestrictionMet() const override;

private:
    engine::WeakPtr<const WordFormationComponent> mWordFormation;
    std::string mWord;
};

/// Only words with exactly this many bonus tiles.
class ActivateBonusTileRestriction : public IWordRestriction {
public:
    ActivateBonusTileRestriction(const TileSelectionComponent* selection, int numberOfBonusTiles);

    bool isRestrictionMet() const override;

private:
    engine::WeakPtr<const TileSelectionComponent> mSelection;
    int mNumberOfBonusTiles;
};

}  // namespace game
