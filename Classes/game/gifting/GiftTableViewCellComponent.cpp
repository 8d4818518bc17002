#include "game/gifting/GiftTableViewCellComponent.h"

#include "engine/components/rendering/LabelComponent.h"
#include "engine/utilities/StringUtilities.h"

namespace game {

REGISTER_SERIALIZED_TYPE(GiftTableViewCellComponent);

void GiftTableViewCellComponent::populateDataForFriend(const engine::FriendManager::FacebookFriendUserData& recipient) {
    showPictureFrom(recipient.pictureUrl, recipient.id);
    setName(recipient.name);
}

void GiftTableViewCellComponent::setName(const std::string& name) {
    engine::LabelComponent& label = getDescriptionLabel();
    // The label has wrapped the text around the placeholder, and must be free to wrap it anew.
    const std::string unwrapped = engine::StringUtilities::replaceSymbol(label.getString(), "\n", "");
    label.setString(engine::StringUtilities::replaceSymbol(unwrapped, SYMBOL_NAME, name), true);
}

}  // namespace game
