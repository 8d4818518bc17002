/*
 * Switches paired sprites so that the first stars of a row show as earned and the rest as not
 * earned.
 */
#include "game/mapState/LevelMasteryUIComponent.h"

namespace game {

REGISTER_SERIALIZED_TYPE(LevelMasteryUIComponent);

void LevelMasteryUIComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&LevelMasteryUIComponent::mHideIfNoStarsEarned>("HideIfNoStarsEarned");
    registerMember<&LevelMasteryUIComponent::mMasteryOnSprites>("MasteryOnSprites");
    registerMember<&LevelMasteryUIComponent::mMasteryOffSprites>("MasteryOffSprites");
}

void LevelMasteryUIComponent::onInitialize() {
    // showStars walks both lists with one index, so a shorter off list would be read past its end.
    ENGINE_ASSERT(mMasteryOffSprites.size() == mMasteryOnSprites.size(),
                  "Must have the same number of Mastery Sprites for the on and off states.");
    // Calling setMastery(0) instead would show a row of unearned stars unless mHideIfNoStarsEarned
    // is set.
    showStars(0, false);
    registerMessage<&LevelMasteryUIComponent::setMastery>(MESSAGE_MASTERY_CHANGED);
}

void LevelMasteryUIComponent::setMastery(unsigned stars) { showStars(stars, stars > 0 || !mHideIfNoStarsEarned); }

void LevelMasteryUIComponent::showStars(unsigned stars, bool isShown) {
    for (std::size_t i = 0; i < mMasteryOnSprites.size(); ++i) {
        // With three pairs and 2 stars, pairs 0 and 1 show their on sprite and pair 2 its off
        // sprite.
        mMasteryOnSprites[i]->setVisible(isShown && i < stars);
        mMasteryOffSprites[i]->setVisible(isShown && i >= stars);
    }
}

}  // namespace game
