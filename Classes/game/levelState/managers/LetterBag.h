#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/serialization/Serialized.h"

namespace game {

/// A shuffled stock of upper-case letters. It hands out its whole distribution before it fills itself again.
class LetterBag : public engine::Serialized {
public:
    /// By letter, as a text of one character.
    using Counts = std::map<std::string, int>;
    using Letters = std::vector<char>;
    /// Percentages, by category.
    using Weights = std::map<std::string, std::uint16_t>;

    static constexpr char VOWEL_CATEGORY_NAME[] = "Vowel";
    static constexpr char CONSONANT_CATEGORY_NAME[] = "Consonant";

    /// Takes the counts of A to Z.
    static Counts toCounts(const std::vector<int>& distribution);

    LetterBag();
    /// The default distribution is the one that suits the player's rating.
    LetterBag(bool useDefaultDistribution, Counts overrides);

    char getNextLetter();
    void setupBagIfEmpty();
    void shuffle();
    /// It will be drawn next.
    void addLetter(char letter) { mBag.push_back(letter); }

    /// Takes back a board's letters, and arranges for the next `count` draws to hold each category's share.
    void shuffleCategoriesByWeight(std::uint16_t count, const Letters& returnedLetters);

    /// In order of name.
    std::vector<std::string> listOfCategoriesTheLetterBelongsTo(char letter) const;
    std::uint16_t getLetterCategoryWeightage(const std::string& category) const;
    void setLetterCategoryWeightage(const std::string& category, std::uint16_t weight);
    /// They must add up to 100.
    void setWeightsForAllLetterCategories(const Weights& weights);
    /// A category that exists stays as it is.
    void addLetterCategoryDefinition(const std::map<std::string, Letters>& categories);

protected:
    void registerSerializedMembers() override;
    void onSerializedMembersAssigned() override;

private:
    std::map<std::string, int> calculateQuotas(std::uint16_t count) const;

    Counts mLetterDistributionOverrides;
    bool mUseDefaultLetterDistribution = true;

    Counts mLetterCounts;
    Letters mBag;  ///< Drawn from the back.
    std::map<std::string, Letters> mCategories;
    Weights mCategoryWeights;
    std::string mHeaviestCategory;  ///< Takes what rounding leaves over.
};

}  // namespace game
