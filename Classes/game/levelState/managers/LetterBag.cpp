/*
 * Expands a count for each letter into a shuffled stock, and deals from its back until it runs out
 * and is filled again. The counts come from the rating's distribution, with overrides laid on top,
 * whether the bag is read from content or built in code. A second way to order the stock sorts
 * letters by category and moves a weighted mix to the back, where the next draws find it. That
 * relies on the categories and weights that the default constructor sets up.
 */
#include "game/levelState/managers/LetterBag.h"

#include <algorithm>
#include <random>
#include <string_view>

#include "engine/utilities/Chance.h"
#include "engine/utilities/StringUtilities.h"
#include "game/globals/DynamicTuningManager.h"
#include "game/globals/GameGlobals.h"
#include "stage/core/Clock.h"

namespace game {
namespace {

// U is both, so a shuffle may count it either way.
constexpr std::string_view VOWELS = "AEIOUY";
constexpr std::string_view CONSONANTS = "BCDFGHJKLMNPQRSTUVWXZ";
constexpr std::uint16_t VOWEL_WEIGHT = 30;
constexpr std::uint16_t CONSONANT_WEIGHT = 70;
constexpr int TOTAL_WEIGHT = 100;
constexpr double PERCENT = 0.01;

}  // namespace

REGISTER_SERIALIZED_TYPE(LetterBag);

// The position in the list gives the letter: {9, 2} becomes A = 9 and B = 2. The list must
// therefore start at A and stop at Z or earlier.
LetterBag::Counts LetterBag::toCounts(const std::vector<int>& distribution) {
    Counts counts;
    char letter = 'A';
    for (const int count : distribution) counts[std::string(1, letter++)] = count;
    return counts;
}

LetterBag::LetterBag() {
    // The categories must exist before they get weights, because setWeightsForAllLetterCategories
    // asserts that each name is defined.
    addLetterCategoryDefinition({{VOWEL_CATEGORY_NAME, Letters(VOWELS.begin(), VOWELS.end())},
                                 {CONSONANT_CATEGORY_NAME, Letters(CONSONANTS.begin(), CONSONANTS.end())}});
    setWeightsForAllLetterCategories(
        {{VOWEL_CATEGORY_NAME, VOWEL_WEIGHT}, {CONSONANT_CATEGORY_NAME, CONSONANT_WEIGHT}});
}

LetterBag::LetterBag(bool useDefaultDistribution, Counts overrides) : LetterBag() {
    mUseDefaultLetterDistribution = useDefaultDistribution;
    mLetterDistributionOverrides = std::move(overrides);
    // Runs the step that follows deserialization, so a bag built in code is filled in the same way
    // as one read from content.
    LetterBag::onSerializedMembersAssigned();
}

void LetterBag::registerSerializedMembers() {
    registerMember<&LetterBag::mLetterDistributionOverrides>("LetterDistributionOverrides");
    registerMember<&LetterBag::mUseDefaultLetterDistribution>("UseDefaultLetterDistribution");
}

void LetterBag::onSerializedMembersAssigned() {
    if (mUseDefaultLetterDistribution) {
        mLetterCounts = toCounts(gameGlobals().getDynamicTuningManager().getLetterDistributionForRating());
    }
    // An override replaces the default count and does not add to it: "e" = 5 leaves five E's,
    // whatever the rating gave. Taking the map away means that a later call does not apply it
    // again.
    for (const auto& [letter, count] : std::exchange(mLetterDistributionOverrides, {})) {
        ENGINE_ASSERT(letter.size() == 1, "Letter override must be a single character");
        LOG(Trace) << letter;
        mLetterCounts[engine::StringUtilities::capitalize(letter)] = count;
    }
    // Letters already in the bag stay, in which case the new counts first show at the next refill.
    setupBagIfEmpty();
}

char LetterBag::getNextLetter() {
    setupBagIfEmpty();
    // The bag is still empty after a refill if no letter has a count above zero.
    ENGINE_ASSERT(!mBag.empty(), "Cannot draw from a LetterBag that has no letters");
    const char letter = mBag.back();
    mBag.pop_back();
    return letter;
}

void LetterBag::setupBagIfEmpty() {
    if (!mBag.empty()) return;
    // A = 2 and B = 1 give A, A, B before the shuffle. A count of zero or less adds nothing.
    for (const auto& [letter, count] : mLetterCounts) std::fill_n(std::back_inserter(mBag), count, letter.front());
    shuffle();
}

void LetterBag::shuffle() { std::ranges::shuffle(mBag, std::mt19937(stage::clock::nextSeed())); }

void LetterBag::shuffleCategoriesByWeight(std::uint16_t count, const Letters& returnedLetters) {
    if (count == 0) return shuffle();
    mBag.insert(mBag.end(), returnedLetters.begin(), returnedLetters.end());

    std::map<std::string, int> quotas = calculateQuotas(count);
    // A letter in two categories uses up one quota only: the first by name that has room. U counts
    // as a consonant until that quota is spent, and then as a vowel.
    const auto takeFromQuota = [&](char letter) {
        for (const std::string& category : listOfCategoriesTheLetterBelongsTo(letter)) {
            if (quotas[category] == 0) continue;
            --quotas[category];
            return true;
        }
        return false;
    };
    Letters chosen;
    // Goes through the old stock from the front, and puts back what no quota takes. If the stock
    // is short of a category, fewer than `count` letters are chosen.
    for (const char letter : std::exchange(mBag, {})) (takeFromQuota(letter) ? chosen : mBag).push_back(letter);

    // Mixes the categories, since the chosen letters still stand in the order in which the bag
    // held them.
    engine::shuffleInPlace(chosen);
    mBag.insert(mBag.end(), chosen.begin(), chosen.end());
}

std::map<std::string, int> LetterBag::calculateQuotas(std::uint16_t count) const {
    std::map<std::string, int> quotas;
    int remainder = count;
    for (const auto& [category, weight] : mCategoryWeights) {
        // Rounds down, so the shares can fall short of `count`. With weights of 30 and 70, a count
        // of 7 gives 2 vowels and 4 consonants, and the one left over makes it 5 consonants.
        quotas[category] = static_cast<int>(weight * PERCENT * count);
        remainder -= quotas[category];
    }
    // The remainder can be negative when weights set one by one add up to more than 100, and it
    // must not cut a quota then.
    quotas[mHeaviestCategory] += std::max(remainder, 0);
    return quotas;
}

std::vector<std::string> LetterBag::listOfCategoriesTheLetterBelongsTo(char letter) const {
    std::vector<std::string> categories;
    for (const auto& [category, letters] : mCategories) {
        if (std::ranges::find(letters, letter) != letters.end()) categories.push_back(category);
    }
    ENGINE_ASSERT(!categories.empty(), "Cannot have a character that doesnt belong to any category");
    return categories;
}

std::uint16_t LetterBag::getLetterCategoryWeightage(const std::string& category) const {
    ENGINE_ASSERT(mCategoryWeights.contains(category), "Invalid letter category name");
    return mCategoryWeights.at(category);
}

// Leaves the other weights alone and does not check the total.
void LetterBag::setLetterCategoryWeightage(const std::string& category, std::uint16_t weight) {
    ENGINE_ASSERT(mCategoryWeights.contains(category), "Invalid letter category name");
    mCategoryWeights[category] = weight;
}

void LetterBag::setWeightsForAllLetterCategories(const Weights& weights) {
    // A category that the new weights leave out ends with no share, instead of keeping its old
    // one.
    for (auto& entry : mCategoryWeights) entry.second = 0;
    int total = 0;
    for (const auto& [category, weight] : weights) {
        ENGINE_ASSERT(mCategories.contains(category), "Definition for the particular letter category not found.");
        total += weight;
        ENGINE_ASSERT(total <= TOTAL_WEIGHT, "Total category weightage cannot exeed a 100");
        mCategoryWeights[category] = weight;
    }
    // This also rules out an empty map, for which max_element would give nothing to dereference
    // below.
    ENGINE_ASSERT(total == TOTAL_WEIGHT, "Total category weightage should be 100");
    mHeaviestCategory = std::ranges::max_element(weights, {}, &Weights::value_type::second)->first;
}

void LetterBag::addLetterCategoryDefinition(const std::map<std::string, Letters>& categories) {
    for (const auto& [category, letters] : categories) {
        // The weight is reset only for a new category, so defining one again does not wipe its
        // share.
        if (mCategories.try_emplace(category, letters).second) mCategoryWeights[category] = 0;
    }
}

}  // namespace game
