/*
 * Writes the current user's player ID behind a fixed prefix into the owner's label, once at
 * initialization, so a later change of user is not followed.
 */
#include "engine/components/ui/QidLabelComponent.h"

#include "engine/components/rendering/LabelComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/newAuthManager/AuthManager.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(QidLabelComponent);

void QidLabelComponent::onInitialize() {
    auto& label = getOwner()->requireComponent<LabelComponent>("Owner must have Label Component");
    label.setString("QID: " + globals().getAuthManager().getCurrentUserPlayerID(), true);
}

}  // namespace engine
