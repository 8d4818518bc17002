/*
 * Plays the marker's journey as one timed sequence on the owner: wait, set out, wait for the move
 * and the rest, arrive. Input stays locked throughout. On arrival either the content update dialog
 * opens, with the node's dialog held back until it closes, or the node's dialog opens directly.
 */
#include "game/mapState/MapPlayerImageContainerComponent.h"

#include <optional>

#include "engine/globals/Globals.h"
#include "engine/globals/assetManager/AssetManager.h"
#include "engine/utilities/InputLock.h"
#include "game/mapState/LinkedNodeComponent.h"
#include "stage/actions/Actions.h"

namespace game {

using engine::globals;
using namespace stage::actions;

REGISTER_SERIALIZED_TYPE(MapPlayerImageContainerComponent);

void MapPlayerImageContainerComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&MapPlayerImageContainerComponent::mDuration>("Duration");
    registerMember<&MapPlayerImageContainerComponent::mAutoPopAfterDelay>("AutoPopAfterDelay");
    registerMember<&MapPlayerImageContainerComponent::mDelay>("Delay");
    registerMember<&MapPlayerImageContainerComponent::mPlayerContainer>("PlayerContainer");
    registerReadOnlyMember<&MapPlayerImageContainerComponent::mMessageTriggers>("MessageTriggers");
}

void MapPlayerImageContainerComponent::moveToPointAndShouldAutoStartNextLevel(stage::Vec2 point, bool autoStart,
                                                                              engine::SceneObject* targetNode) {
    // Asked once, before the journey, and carried along, so a change on the way does not alter
    // what happens on arrival.
    const bool offersContentUpdate = globals().getAssetManager().shouldDisplayContentUpdateDialog();
    const engine::SceneObject* const nodeToOpen = autoStart ? targetNode : nullptr;

    // The sequence owns the lock, so the input also comes back if the map is closed on the way.
    auto inputLock = std::make_shared<std::optional<engine::InputLock>>(std::in_place);
    auto setOut = [this, point] {
        triggerAnimations();
        translateToPoint(point);
    };
    auto finish = [this, offersContentUpdate, nodeToOpen, inputLock = std::move(inputLock)] {
        arrive(offersContentUpdate, nodeToOpen);
        // Released after arrive() has run, so no tap gets in between the end of the move and the
        // opening of a dialog.
        inputLock->reset();
    };
    // The move runs as an action of its own, so the second delay has to cover its duration as well
    // as the rest. With a delay of 0.5, a duration of 2 and a rest of 1, the marker leaves at 0.5,
    // stands still at 2.5 and arrive() runs at 3.5.
    getOwner()->runAction(sequence(delay(mDelay), call(whileAlive(setOut)), delay(mDuration + mAutoPopAfterDelay),
                                   call(whileAlive(std::move(finish)))));
}

void MapPlayerImageContainerComponent::translateToPoint(stage::Vec2 point) const {
    getOwner()->runAction(easeSineInOut(moveTo(mDuration, point)));
}

void MapPlayerImageContainerComponent::arrive(bool offersContentUpdate, const engine::SceneObject* nodeToOpen) {
    if (offersContentUpdate) {
        // Stored before the dialog is shown, because the close handler reads it.
        mPendingNode = nodeToOpen;
        showContentUpdateDialog();
    } else {
        openNextNodeDialog(nodeToOpen);
    }
}

void MapPlayerImageContainerComponent::openNextNodeDialog(const engine::SceneObject* node) const {
    // A null node means that nothing is to open by itself; a node that is no LinkedNodeComponent
    // is passed over too.
    if (auto* const stop = node ? node->getComponentDynamic<LinkedNodeComponent>() : nullptr) stop->showDialog();
}

void MapPlayerImageContainerComponent::showContentUpdateDialog() {
    engine::AssetManager& assets = globals().getAssetManager();
    assets.getContentUpdateDialogCloseSignal()
        .connectOnce<&MapPlayerImageContainerComponent::onContentUpdateDialogClosed>(this);
    assets.displayContentUpdateDialog();
}

void MapPlayerImageContainerComponent::onContentUpdateDialogClosed(bool wasApplied) {
    globals()
        .getAssetManager()
        .getContentUpdateDialogCloseSignal()
        .disconnect<&MapPlayerImageContainerComponent::onContentUpdateDialogClosed>(this);
    // Emptied as it is read, so the node cannot be opened a second time by a later close. If the
    // update was applied, the node is simply dropped.
    const engine::SceneObject* const node = std::exchange(mPendingNode, nullptr);
    if (!wasApplied) openNextNodeDialog(node);
}

}  // namespace game
