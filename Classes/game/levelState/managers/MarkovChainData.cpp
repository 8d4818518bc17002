/*
 * Picks a letter at random, weighted by the summed pair tables of its neighbours.
 */
#include "game/levelState/managers/MarkovChainData.h"

#include <cstdlib>

#include "engine/utilities/StringUtilities.h"
#include "engine/utilities/TimeUtilities.h"

namespace game {
namespace {

// The highest result of lrand48, so the quotient runs from 0 to 1, both included.
constexpr double LARGEST_RANDOM_NUMBER = 2147483647.0;

}  // namespace

REGISTER_SERIALIZED_TYPE(MarkovPairData);
REGISTER_SERIALIZED_TYPE(MarkovChainData);

void MarkovPairData::registerSerializedMembers() { registerMember<&MarkovPairData::mPairs>("Pairs"); }

// Seeds the state that lrand48 shares across the whole process.
MarkovChainData::MarkovChainData() { srand48(engine::TimeUtilities::getCurrentTime()); }

void MarkovChainData::registerSerializedMembers() { registerMember<&MarkovChainData::mLetters>("Letters"); }

char MarkovChainData::getNextLetter(const std::vector<char>& neighbours) const {
    const std::map<char, float> weights = combineWeights(neighbours);
    float total = 0.0f;
    for (const auto& [letter, weight] : weights) total += weight;

    const auto target = static_cast<float>(static_cast<double>(lrand48()) / LARGEST_RANDOM_NUMBER * total);
    float runningTotal = 0.0f;
    for (const auto& [letter, weight] : weights) {
        runningTotal += weight;
        // With A = 1 and B = 3, a target of 2.5 passes A at 1 and stops at B, at 4. The strict
        // comparison keeps a letter of zero weight from being picked.
        if (runningTotal > target) return letter;
    }
    // Reached when there are no weights, when they are all zero, or when the target equals the
    // total.
    return '\0';
}

std::map<char, float> MarkovChainData::combineWeights(const std::vector<char>& neighbours) const {
    std::map<char, float> weights;
    const auto addPairsOf = [&](const std::string& key) {
        const auto found = mLetters.find(key);
        ENGINE_ASSERT(found != mLetters.end(), "The Markov chain has no pairs for " + key);
        for (const auto& [letter, weight] : found->second->getPairs()) weights[letter.front()] += weight;
    };
    if (neighbours.empty()) addPairsOf(INITIAL_MARKOV_PAIR_DATA_KEY);
    // A letter that appears twice among the neighbours adds its pairs twice, and so pulls harder.
    for (const char neighbour : neighbours) addPairsOf(engine::StringUtilities::capitalize({neighbour}));
    return weights;
}

}  // namespace game
