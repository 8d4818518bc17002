#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/componentsCore/SceneComponent.h"
#include "game/levelState/managers/LetterBag.h"
#include "game/levelState/managers/LetterBagOverrideData.h"

namespace game {

class LetterTileComponent;
class LevelStatusManagerComponent;
class MarkovChainData;

/// Holds a level's letter bags, and deals letters to the tiles that wait for one. It sits on the level's root.
class LetterBagManagerComponent : public engine::SceneComponent {
public:
    static constexpr char MARKOV_LETTER_BAG_NAME[] = "ScrambleLetterBag6x";
    static constexpr char MARKOV_LETTER_BAG_PATH[] = "configData/dynamicTuning/ScrambleLetterBag6x";
    static constexpr char MARKOV_CHAIN_DATA_FILE[] = "gameboard/tileGeneration/markovChainData";

    LetterBagManagerComponent();

    bool hasBag(const std::string& name) const { return mLetterBags.contains(name); }
    /// Empty when there is none.
    std::shared_ptr<LetterBag> getLetterBag(const std::string& name) const;
    void addBag(const std::string& name, std::shared_ptr<LetterBag> bag);
    void replaceBag(const std::string& name, std::shared_ptr<LetterBag> bag) { mLetterBags[name] = std::move(bag); }
    char getNextLetterInBag(const std::string& name);

    void registerLetterTileToAssign(LetterTileComponent* tile) { mWaitingTiles.push_back(tile); }
    /// This move's override and the hidden phrase may each claim one of the waiting tiles first.
    void assignLetterTiles(const std::string& bagName);

    /// Chooses the moves that draw from a special bag. Only the first call does anything.
    void initializeLetterBagOverrides();
    bool willDropFromOverride(int move) const { return mOverrideMoves.contains(move); }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override { initializeLetterBagOverrides(); }

private:
    void tryLoadingMarkovChainData();
    const LevelStatusManagerComponent& getLevelStatus() const;

    void dealOverrideLetter();
    void dealPhraseLetter();
    void dealToRandomTile(char letter);
    char chooseByNeighbours(const LetterTileComponent& tile);

    std::map<std::string, std::shared_ptr<LetterBag>> mLetterBags;
    std::vector<std::unique_ptr<LetterBagOverrideData>> mOverrides;

    std::map<int, std::string> mOverrideMoves;  ///< Bag names, by the number of moves elapsed.
    std::vector<LetterTileComponent*> mWaitingTiles;
    const MarkovChainData* mMarkovChain = nullptr;  ///< Only in its experiment.
};

}  // namespace game
