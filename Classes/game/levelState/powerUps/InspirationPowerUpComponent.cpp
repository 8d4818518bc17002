#include "game/levelState/powerUps/InspirationPowerUpComponent.h"

#include <algorithm>
#include <iterator>
#include <random>

#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/utilities/Chance.h"
#include "engine/utilities/TimeUtilities.h"
#include "game/configData/PowerUpItem.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/Lexicon.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GameboardInformationComponent.h"
#include "game/levelState/gameboard/InspirationGameboardOverlayComponent.h"
#include "game/levelState/powerUps/PowerUpManagerComponent.h"

namespace game {
namespace {

using Words = std::vector<WordList::Word>;

bool holdsOtherThan(const Words& words, const WordList::Word& previous) {
    return words.size() > 1 || (words.size() == 1 && words.front() != previous);
}

/// Takes a list that holds some word other than `previous`.
const WordList::Word& pickOtherThan(const Words& words, const WordList::Word& previous) {
    const std::size_t index = engine::randomIndex(words.size());
    if (words[index] != previous) return words[index];
    return index == 0 ? words[1 + engine::randomIndex(words.size() - 1)] : words[engine::randomIndex(index)];
}

/// A rare word puzzles more than it helps, so the words that everybody knows come first.
std::optional<WordList::Word> pickKnownWord(const Words& words, const WordList::Word& previous) {
    Words common;
    std::ranges::copy_if(words, std::back_inserter(common),
                         [](const WordList::Word& word) { return gameGlobals().getLexicon().isCommon(word.text); });
    if (holdsOtherThan(common, previous)) return pickOtherThan(common, previous);
    if (holdsOtherThan(words, previous)) return pickOtherThan(words, previous);
    return std::nullopt;
}

}  // namespace

REGISTER_SERIALIZED_TYPE(InspirationPowerUpComponent);

void InspirationPowerUpComponent::onRegisterSerializedMembers() {
    BasePowerUpComponent::onRegisterSerializedMembers();
    registerMember<&InspirationPowerUpComponent::mWordLengthLikelihood>("WordLengthLikelihood");
    registerMember<&InspirationPowerUpComponent::mInspirationArrowPaths>("InspirationArrowPaths");
    registerMember<&InspirationPowerUpComponent::mNoWordsAvailableText>("NoWordsAvailableText");
    registerMember<&InspirationPowerUpComponent::mSameWordText>("SameWordText");
    registerMember<&InspirationPowerUpComponent::mMinimumWordLength>("MinimumWordLength");
    registerMember<&InspirationPowerUpComponent::mStartAnimationDelaySeconds>("StartAnimationDelaySeconds");
    registerMember<&InspirationPowerUpComponent::mIntervalBetweenLoopSeconds>("IntervalBetweenLoopSeconds");
    registerMember<&InspirationPowerUpComponent::mIntervalBetweenTileSeconds>("IntervalBetweenTileSeconds");
    registerMember<&InspirationPowerUpComponent::mIntervalAfterLastTileSeconds>("IntervalAfterLastTileSeconds");
}

void InspirationPowerUpComponent::showDescription() {
    mWord = getWordToDisplay();
    if (!mWord) {
        setDescriptionText(mNoWordsAvailableText);
    } else {
        setDescriptionText(isWordAlreadyShowing() ? mSameWordText : getPowerUpItem().getDescription());
    }
    BasePowerUpComponent::showDescription();
}

std::optional<WordList::Word> InspirationPowerUpComponent::getWordToDisplay() const {
    ENGINE_ASSERT(!mWordLengthLikelihood.empty(), "WordLengthLikelihood needs at least one weight");
    const WordList& available =
        requireRootComponent<GameboardInformationComponent>("No GameboardInformationComponent defined!")
            .getAvailableWordList();
    const WordList::Word& previous = getPowerUpManager().getPreviousInspirationWord();

    std::mt19937 generator(engine::TimeUtilities::getCurrentTime());
    std::vector<float> weights = mWordLengthLikelihood;
    std::optional<WordList::Word> lastResort;
    while (std::ranges::any_of(weights, [](float weight) { return weight > 0.0f; })) {
        const int drawn = std::discrete_distribution<int>(weights.begin(), weights.end())(generator);
        weights[drawn] = 0.0f;

        const Words* const words = available.getWordsOfLength(drawn + static_cast<int>(mMinimumWordLength));
        if (!words || words->empty()) continue;
        if (auto word = pickKnownWord(*words, previous)) return word;
        lastResort = previous;
    }
    return lastResort;
}

bool InspirationPowerUpComponent::isWordAlreadyShowing() const {
    return mWord == getPowerUpManager().getPreviousInspirationWord() &&
           getGameboard().getOverlay(BaseGameboardOverlayComponent::OVERLAY_NAME);
}

bool InspirationPowerUpComponent::canActivatePowerUp() const {
    return mWord && !mWord->text.empty() && !mWord->path.empty() && !isWordAlreadyShowing();
}

void InspirationPowerUpComponent::performPowerUpAction() {
    ENGINE_ASSERT(mWord, "Cannot perform inspiration powerup without a word!");
    GameboardComponent& board = getGameboard();
    if (board.getOverlay(BaseGameboardOverlayComponent::OVERLAY_NAME))
        board.removeOverlay(BaseGameboardOverlayComponent::OVERLAY_NAME);

    const int length = static_cast<int>(mWord->path.size());
    for (int i = 0; i < length; ++i) {
        engine::SceneObject* const tile = board.getTileObject(mWord->path[i].x, mWord->path[i].y);
        for (const std::string& arrowPath : mInspirationArrowPaths) {
            engine::globals()
                .getSceneFactory()
                .createSceneObject(arrowPath)
                ->requireComponent<InspirationGameboardOverlayComponent>(
                    "No InspirationGameboardOverlayComponent defined!")
                .addToGameboard(tile, getSceneRoot(), i, length, mStartAnimationDelaySeconds,
                                mIntervalBetweenLoopSeconds, mIntervalBetweenTileSeconds,
                                mIntervalAfterLastTileSeconds);
        }
    }
    getPowerUpManager().setInspirationWord(*mWord);
    LOG(Trace) << "Inspiration Word: " << mWord->text;
}

}  // namespace game
