/*
 * Registers the fields of a power-up on top of those that each item has, all through
 * registerMember.
 */
#include "game/configData/PowerUpItem.h"

namespace game {

REGISTER_SERIALIZED_TYPE(PowerUpItem);

void PowerUpItem::registerSerializedMembers() {
    // The override replaces the base's method, so without this call the members that BaseItem
    // registers would be left out.
    BaseItem::registerSerializedMembers();
    registerMember<&PowerUpItem::mDescription>("Description");
    registerMember<&PowerUpItem::mSceneObjectPath>("SceneObjectPath");
    registerMember<&PowerUpItem::mNumberOfUses>("NumberOfUses");
    registerMember<&PowerUpItem::mTokenCost>("TokenCost");
    registerMember<&PowerUpItem::mIsPregamePowerup>("IsPregamePowerup");
    // This path also serves as a flag: isEarnedFromRequest is true exactly when it is not empty.
    registerMember<&PowerUpItem::mMFSStateParamsPath>("MFSStateParamsPath");
    registerMember<&PowerUpItem::mIsEarnedFromTweet>("IsEarnedFromTweet");
    registerMember<&PowerUpItem::mBarDisplayName>("BarDisplayName");
    registerMember<&PowerUpItem::mBarDescription>("BarDescription");
    registerMember<&PowerUpItem::mDialogDescriptionTextSize>("DialogDescriptionTextSize");
    registerMember<&PowerUpItem::mShouldShowDialogQuantityLabel>("ShouldShowDialogQuantityLabel");
}

}  // namespace game
