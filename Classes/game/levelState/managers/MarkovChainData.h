#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/serialization/Serialized.h"

namespace game {

/// How well each letter goes beside one letter.
class MarkovPairData : public engine::Serialized {
public:
    const std::map<std::string, float>& getPairs() const { return mPairs; }

protected:
    void registerSerializedMembers() override;

private:
    std::map<std::string, float> mPairs;
};

/// Picks letters that go well with their neighbours.
class MarkovChainData : public engine::Serialized {
public:
    /// The pairs for a tile that has no neighbours.
    static constexpr char INITIAL_MARKOV_PAIR_DATA_KEY[] = "Initial";

    MarkovChainData();

    /// 0 when it makes no choice.
    char getNextLetter(const std::vector<char>& neighbours) const;

protected:
    void registerSerializedMembers() override;

private:
    std::map<char, float> combineWeights(const std::vector<char>& neighbours) const;

    std::map<std::string, std::unique_ptr<MarkovPairData>> mLetters;
};

}  // namespace game
