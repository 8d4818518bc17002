/*
 * Picks a playable word and has the power-up manager lay arrows along it. The word is chosen each
 * time the description is shown, which happens on activation and whenever the board changes state,
 * so the text, the confirm button and the effect all refer to the same `mWord`. Once confirmed,
 * the word goes to the manager together with the animation settings and the order of lengths, and
 * this component can leave.
 */
#include "game/levelState/powerUps/InspirationPowerUpComponent.h"

#include <algorithm>
#include <random>

#include "engine/utilities/TimeUtilities.h"
#include "game/configData/PowerUpItem.h"
#include "game/levelState/gameboard/BaseGameboardOverlayComponent.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GameboardInformationComponent.h"
#include "game/levelState/hints/WordChoice.h"
#include "game/levelState/powerUps/PowerUpManagerComponent.h"

namespace game {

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
    // The choice must come before the base version runs, because that calls `canActivatePowerUp`,
    // which reads `mWord`.
    mWord = getWordToDisplay();
    if (!mWord) {
        setDescriptionText(mNoWordsAvailableText);
    } else {
        setDescriptionText(isWordAlreadyShowing() ? mSameWordText : getPowerUpItem().getDescription());
    }
    BasePowerUpComponent::showDescription();
}

std::optional<WordList::Word> InspirationPowerUpComponent::getWordToDisplay() {
    const auto& information =
        requireRootComponent<GameboardInformationComponent>("No GameboardInformationComponent defined!");
    // Kept as a member because the manager later gets the same order, to find a new word after the
    // board turns.
    mLengths = drawLengths();
    return WordChoice(information).choose(mLengths, getPowerUpManager().getPreviousInspirationWord());
}

/// Every length that has a weight, each drawn in its turn by the weights of those that are left.
std::vector<int> InspirationPowerUpComponent::drawLengths() const {
    ENGINE_ASSERT(!mWordLengthLikelihood.empty(), "WordLengthLikelihood needs at least one weight");
    // The order depends only on the time and the weights: calls that read the same time draw the
    // same lengths.
    std::mt19937 generator(engine::TimeUtilities::getCurrentTime());
    std::vector<float> weights = mWordLengthLikelihood;
    std::vector<int> lengths;
    // Each draw sets one weight to zero, so the loop ends, and the distribution is never built
    // from zeros alone. With weights 0, 2 and 1 and a minimum of 5, length 6 comes first in two of
    // three draws, length 7 follows or precedes it, and 5 is left out.
    while (std::ranges::any_of(weights, [](float weight) { return weight > 0.0f; })) {
        const int drawn = std::discrete_distribution<int>(weights.begin(), weights.end())(generator);
        weights[drawn] = 0.0f;
        lengths.push_back(drawn + static_cast<int>(mMinimumWordLength));
    }
    return lengths;
}

// Both conditions count: once the arrows have left the board, the same word may be shown again.
bool InspirationPowerUpComponent::isWordAlreadyShowing() const {
    return mWord == getPowerUpManager().getPreviousInspirationWord() &&
           getGameboard().getOverlay(BaseGameboardOverlayComponent::OVERLAY_NAME);
}

// Refuses when no word was found, and when the arrows would only repeat what is on the board, so
// no item is spent for nothing.
bool InspirationPowerUpComponent::canActivatePowerUp() const {
    return mWord && !mWord->text.empty() && !mWord->path.empty() && !isWordAlreadyShowing();
}

void InspirationPowerUpComponent::performPowerUpAction() {
    // `consumePowerUp` has already asked `canActivatePowerUp`, so a word is present here.
    ENGINE_ASSERT(mWord, "Cannot perform inspiration powerup without a word!");
    getPowerUpManager().showInspiration(
        *mWord, {mInspirationArrowPaths, mStartAnimationDelaySeconds, mIntervalBetweenLoopSeconds,
                 mIntervalBetweenTileSeconds, mIntervalAfterLastTileSeconds, mLengths});
    LOG(Trace) << "Inspiration Word: " << mWord->text;
}

}  // namespace game
