/*
 * Keeps the level's bags by name and gives letters to the queued tiles in one pass. At most one
 * tile gets a letter from the move's override bag and one from the hidden phrase. The rest get
 * theirs from the Markov chain, if it is loaded, or from the bag that the caller names. The
 * override moves are drawn once, at initialization, and each is used up when its letter is dealt.
 */
#include "game/levelState/managers/LetterBagManagerComponent.h"

#include <algorithm>

#include "engine/globals/Config.h"
#include "engine/globals/ExperimentManager.h"
#include "engine/globals/ExperimentNames.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SerializedFactory.h"
#include "engine/utilities/Chance.h"
#include "engine/utilities/MapUtilities.h"
#include "game/configData/DynamicTuningData.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/gameMode/HangmanGameModeComponent.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/managers/MarkovChainData.h"
#include "game/levelState/tiles/LetterTileComponent.h"
#include "game/levelState/tiles/TileComponent.h"

namespace game {

REGISTER_SERIALIZED_TYPE(LetterBagManagerComponent);

// Before the members are read, so that a level which lists its own bags does without the Markov bag.
LetterBagManagerComponent::LetterBagManagerComponent() { tryLoadingMarkovChainData(); }

void LetterBagManagerComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&LetterBagManagerComponent::mLetterBags>("LetterBags");
    registerMember<&LetterBagManagerComponent::mOverrides>("Overrides");
}

// Both early returns leave mMarkovChain null, which is how assignLetterTiles knows to deal from
// the ordinary bag.
void LetterBagManagerComponent::tryLoadingMarkovChainData() {
    if (!engine::globals().getExperiment().isEnabled(engine::experiments::SMART_TILE_DISTRIBUTION)) return;
    if (!engine::hasConfig(MARKOV_CHAIN_DATA_FILE)) {
        LOG(Error) << "Attempted to use Markov Chain data without the supporting content data. Defaulting to Tile Bag.";
        return;
    }
    // Only a pointer is kept, so the config must outlive this component.
    mMarkovChain = &engine::config<MarkovChainData>(MARKOV_CHAIN_DATA_FILE);
    const auto letters =
        engine::globals().getSerializedFactory().createSerializedObject<LetterDistribution>(MARKOV_LETTER_BAG_PATH);
    // Passing false keeps the rating's distribution out, so the bag holds just the counts from the
    // file.
    addBag(MARKOV_LETTER_BAG_NAME, std::make_shared<LetterBag>(false, LetterBag::toCounts(letters->getDistribution())));
}

const LevelStatusManagerComponent& LetterBagManagerComponent::getLevelStatus() const {
    return requireRootComponent<LevelStatusManagerComponent>("No LevelStatusManagerComponent found!");
}

std::shared_ptr<LetterBag> LetterBagManagerComponent::getLetterBag(const std::string& name) const {
    return engine::valueOr(mLetterBags, name);
}

void LetterBagManagerComponent::addBag(const std::string& name, std::shared_ptr<LetterBag> bag) {
    ENGINE_ASSERT(!hasBag(name), "LetterBag with the name " + name + " already exists.");
    replaceBag(name, std::move(bag));
}

char LetterBagManagerComponent::getNextLetterInBag(const std::string& name) {
    // The check has to come before the lookup, because operator[] would add a null bag under an
    // unknown name.
    ENGINE_ASSERT(hasBag(name), "No LetterBag with the name " + name + " exists!");
    return mLetterBags[name]->getNextLetter();
}

void LetterBagManagerComponent::initializeLetterBagOverrides() {
    for (const auto& data : std::exchange(mOverrides, {})) {
        // Content counts moves from 1. The last move is left out, since no letter dropped after it could be played.
        const int lastUsefulMove = static_cast<int>(getLevelStatus().getStartingNumberOfMoves()) - 1;
        std::vector<int> candidates;
        // Both ends of the range count. With 20 starting moves and a range of 5 to 30, moves 5 to
        // 19 qualify and are stored as 4 to 18, to match the number of moves elapsed.
        for (int move = data->getMinimumRange(); move <= std::min(data->getMaximumRange(), lastUsefulMove); ++move) {
            candidates.push_back(move - 1);
        }
        // Each pick leaves the candidates, so one entry never uses a move twice, and drops beyond
        // the number of candidates are left out.
        for (int drop = 0; drop < data->getNumberOfDrops() && !candidates.empty(); ++drop) {
            // If two entries pick the same move, the later one wins, as a move has room for one
            // bag name.
            mOverrideMoves[engine::takeRandom(candidates)] = data->getBagName();
        }
    }
}

void LetterBagManagerComponent::assignLetterTiles(const std::string& bagName) {
    if (!mWaitingTiles.empty()) dealOverrideLetter();
    // Checked again because the override may have taken the only waiting tile.
    if (!mWaitingTiles.empty()) dealPhraseLetter();

    // A letter dealt here can be a neighbour of a tile dealt later, so the order affects the
    // choices. The shuffle keeps it from following the order of registration.
    if (mMarkovChain) engine::shuffleInPlace(mWaitingTiles);
    // Empties the queue as it is read, so the next drop starts with none of these tiles.
    for (LetterTileComponent* const tile : std::exchange(mWaitingTiles, {})) {
        const char choice = mMarkovChain ? chooseByNeighbours(*tile) : LetterTileComponent::NO_LETTER;
        // The named bag also steps in when the chain makes no choice.
        tile->setLetter(choice ? choice : getNextLetterInBag(bagName), true);
    }
}

void LetterBagManagerComponent::dealOverrideLetter() {
    // Extracting the entry means that a second drop within the same move gets no second override
    // letter.
    if (const auto entry = mOverrideMoves.extract(getLevelStatus().getNumberOfMovesElapsed())) {
        dealToRandomTile(getNextLetterInBag(entry.mapped()));
    }
}

void LetterBagManagerComponent::dealPhraseLetter() {
    const auto* const phraseMode = getRootComponent<HangmanGameModeComponent>();
    if (!phraseMode) return;
    if (const char letter = phraseMode->calculateNextLetterDropOverride()) dealToRandomTile(letter);
}

void LetterBagManagerComponent::dealToRandomTile(char letter) {
    // The tile leaves the queue here, so the later steps cannot deal it another letter. The queue
    // must not be empty.
    engine::takeRandom(mWaitingTiles)->setLetter(letter, true);
}

char LetterBagManagerComponent::chooseByNeighbours(const LetterTileComponent& tile) {
    std::vector<char> neighbours;
    // A tile without a grid space is treated as one without neighbours.
    if (const GridSpaceComponent* const gridSpace = TileComponent::gridSpaceOf(tile.getOwner())) {
        const auto& gameboard = requireRootComponent<GameboardComponent>("Scene should have a gameboard component");
        for (const GridSpaceComponent* const adjacent : gameboard.getAllAdjacentGridSpaces(gridSpace)) {
            // Neighbouring spaces that yield no letter have no say in the choice.
            if (const char letter = LetterTileComponent::letterOf(adjacent->getTileObject()))
                neighbours.push_back(letter);
        }
    }
    // Without neighbours, the Markov bag's fixed stock comes before the chain. If that bag is
    // absent, the chain falls back on its initial pairs.
    if (neighbours.empty() && hasBag(MARKOV_LETTER_BAG_NAME)) return getNextLetterInBag(MARKOV_LETTER_BAG_NAME);
    return mMarkovChain->getNextLetter(neighbours);
}

}  // namespace game
