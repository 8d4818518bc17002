#pragma once

#include <optional>

#include "game/levelState/gameboard/WordList.h"
#include "game/levelState/powerUps/BasePowerUpComponent.h"

namespace game {

/// Lays arrows along one long playable word, a different one from last time where there is a choice. The level's
/// power-up manager keeps it on show once the power-up has gone.
class InspirationPowerUpComponent : public BasePowerUpComponent {
public:
    InspirationPowerUpComponent() { setRequiresUserConfrimation(true); }

    bool canActivatePowerUp() const override;

protected:
    void onRegisterSerializedMembers() override;
    void performPowerUpAction() override;
    void showDescription() override;

private:
    std::optional<WordList::Word> getWordToDisplay();
    std::vector<int> drawLengths() const;
    bool isWordAlreadyShowing() const;

    std::vector<float> mWordLengthLikelihood;  ///< From the minimum length upwards.
    std::vector<std::string> mInspirationArrowPaths;
    std::string mNoWordsAvailableText;
    std::string mSameWordText;
    unsigned mMinimumWordLength = 5;
    float mStartAnimationDelaySeconds = 0.5f;
    float mIntervalBetweenLoopSeconds = 2.0f;
    float mIntervalBetweenTileSeconds = 1.0f;
    float mIntervalAfterLastTileSeconds = 1.0f;

    std::optional<WordList::Word> mWord;  ///< A copy: the board rebuilds its list at every change.
    std::vector<int> mLengths;            ///< In the order in which they were tried for it.
};

}  // namespace game
