/*
 * Relays taps on the OK button and on the background as two separate signals. The touch components
 * are looked up when the dialog enters the scene and remembered until it leaves, so that the
 * connections are undone on the same components that they were made on.
 */
#include "game/mapState/ContentUpdateDialogComponent.h"

#include "engine/components/touch/TouchComponent.h"

namespace game {

REGISTER_SERIALIZED_TYPE(ContentUpdateDialogComponent);

void ContentUpdateDialogComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&ContentUpdateDialogComponent::mButtonOk>("ButtonOk");
    registerMember<&ContentUpdateDialogComponent::mBackground>("Background");
}

void ContentUpdateDialogComponent::onAddedToScene() {
    ENGINE_ASSERT(mButtonOk != nullptr, "Need OK button");
    ENGINE_ASSERT(mBackground != nullptr, "Need reference to background");
    mButtonOkTouch = &mButtonOk->requireComponent<engine::TouchComponent>("Need touch component in button ok");
    mBackgroundTouch = &mBackground->requireComponent<engine::TouchComponent>("Need touch component in background");

    mButtonOkTouch->getTappedSignal().connect<&ContentUpdateDialogComponent::onButtonOkTapped>(this);
    mBackgroundTouch->getTappedSignal().connect<&ContentUpdateDialogComponent::onBackgroundTapped>(this);
}

void ContentUpdateDialogComponent::onRemovedFromScene() {
    // A weak pointer is null once its component has been destroyed, and then there is no signal
    // left to disconnect from. The two are checked separately, as either may go first.
    if (mButtonOkTouch) {
        mButtonOkTouch->getTappedSignal().disconnect<&ContentUpdateDialogComponent::onButtonOkTapped>(this);
    }
    if (mBackgroundTouch) {
        mBackgroundTouch->getTappedSignal().disconnect<&ContentUpdateDialogComponent::onBackgroundTapped>(this);
    }
}

}  // namespace game
