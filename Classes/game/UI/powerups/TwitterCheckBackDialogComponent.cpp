/*
 * Fills the labels of a dialog from the parameters that its scene state carries. The serialized
 * parameters supply the texts, the component supplies the label containers, and the two meet in
 * onAddedToScene. The texts are chosen at that moment, so a connection lost or regained later does
 * not change a dialog that is already open.
 */
#include "game/UI/powerups/TwitterCheckBackDialogComponent.h"

#include "engine/components/rendering/LabelComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/globalValueRegistry/GlobalValueRegistry.h"
#include "engine/scenesCore/SceneState.h"

namespace game {
namespace {

// Turns an unassigned container and one without a label into the same null, so callers need a
// single check.
engine::LabelComponent* labelOf(const engine::SceneObject* object) {
    return object ? object->getComponent<engine::LabelComponent>() : nullptr;
}

}  // namespace

REGISTER_SERIALIZED_TYPE(TwitterCheckBackDialogParameters);
REGISTER_SERIALIZED_TYPE(TwitterCheckBackDialogComponent);

void TwitterCheckBackDialogParameters::registerSerializedMembers() {
    registerMember<&TwitterCheckBackDialogParameters::mDialogDescription>("DialogDescription");
    registerMember<&TwitterCheckBackDialogParameters::mOfflineCheck>("OfflineCheck");
    registerMember<&TwitterCheckBackDialogParameters::mOfflineDialogTitle>("OfflineDialogTitle");
    registerMember<&TwitterCheckBackDialogParameters::mOfflineDialogDescription>("OfflineDialogDescription");
}

void TwitterCheckBackDialogComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&TwitterCheckBackDialogComponent::mTitleLabelContainer>("TitleLabelContainer");
    registerMember<&TwitterCheckBackDialogComponent::mDescriptionLabelContainer>("DescriptionLabelContainer");
}

void TwitterCheckBackDialogComponent::onAddedToScene() {
    const auto texts = getOwner()->getSceneState()->getSceneStateParameters<TwitterCheckBackDialogParameters>();
    engine::LabelComponent* const description = labelOf(mDescriptionLabelContainer);
    // Without parameters or a description label the title is left alone too, and the scene's own
    // texts stay.
    if (!texts || !description) return;

    // The connection is looked up only if the parameters ask for it.
    if (texts->isOfflineCheck() && !engine::globals().getDeviceInfoManager().isOnline()) {
        description->setString(texts->getOfflineDialogDescription(), true);
        if (auto* const title = labelOf(mTitleLabelContainer)) title->setString(texts->getOfflineDialogTitle(), true);
    } else {
        const auto& values = engine::globals().getGlobalValueRegistry();
        // Placeholders are replaced in this text alone; the offline texts are shown as they were
        // written. The title keeps what the scene gave it.
        description->setString(values.replaceFunctionsWithRegisteredValues(getOwner(), texts->getDialogDescription()),
                               true);
    }
}

}  // namespace game
