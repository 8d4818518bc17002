/*
 * Fills one cell of the friend selector with a picture and a shortened first name, and shows or
 * hides it as the component is enabled or disabled. Cells are reused for other friends, so
 * setFriendData replaces the id, the picture and the name together.
 */
#include "engine/components/ui/mfs/MFSCellComponent.h"

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/components/ui/PlayerImageUIComponent.h"
#include "engine/components/ui/ToggleButtonComponent.h"
#include "engine/utilities/StringUtilities.h"

namespace engine {
namespace {

constexpr std::size_t MAX_NAME_LENGTH = 12;

}  // namespace

REGISTER_SERIALIZED_TYPE(MFSCellComponent);

void MFSCellComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&MFSCellComponent::mFriendImage>("FriendImage");
    registerMember<&MFSCellComponent::mNameLabel>("NameLabel");
}

void MFSCellComponent::setFriendData(const FriendManager::FacebookFriendUserData& user) {
    mFbid = user.id;
    getPicture().loadFBImage(mFbid);

    const std::string firstName = StringUtilities::stringBeforeWhitespace(user.name);
    mNameLabel->requireComponent<LabelComponent>("NameLabel must have a LabelComponent")
        .setString(StringUtilities::concatenateString(firstName, MAX_NAME_LENGTH), true);
}

ToggleButtonComponent& MFSCellComponent::getToggle() const {
    return getOwner()->requireComponent<ToggleButtonComponent>("Toggle Component must exist");
}

PlayerImageUIComponent& MFSCellComponent::getPicture() const {
    return mFriendImage->requireComponent<PlayerImageUIComponent>("FriendImage must have a PlayerImageUIComponent");
}

void MFSCellComponent::onEnabled() {
    if (getOwner()->isInScene()) setShown(true);
}

void MFSCellComponent::onDisabled() {
    // Outside the scene the views are left alone, since disabling there does not mean that the
    // place became empty.
    if (!getOwner()->isInScene()) return;
    setShown(false);
    // A picture still on its way belongs to a friend who is no longer shown here.
    getPicture().stopLoadingImage();
}

// Showing enables the touch of both views, so the toggle must be set afterwards: its refreshView
// leaves only the current one tappable. Both views must exist, which ToggleButtonComponent
// asserts.
void MFSCellComponent::setShown(bool shown) {
    getOwner()->setVisible(shown);
    for (SceneObject* const view : {getToggle().getOnView(), getToggle().getOffView()}) {
        if (auto* const touch = view->getComponent<TouchComponent>()) touch->setEnabled(shown);
    }
}

}  // namespace engine
