/*
 * Chains a tap, the deletion of the blob and a restart of navigation. The tap passes a delegate to
 * the storage manager, and its callback schedules goToLandingPage for the next step.
 */
#include "game/UI/settings/ResetBlobButtonComponent.h"

#include "engine/components/touch/Touchable.h"
#include "engine/globals/Globals.h"
#include "engine/globals/Navigation.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/assetManager/AssetManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"

namespace game {

using engine::globals;

REGISTER_SERIALIZED_TYPE(ResetBlobButtonComponent);

void ResetBlobButtonComponent::onAddedToScene() {
    // Connected for a single tap, so tapping again cannot start a second deletion.
    engine::tapsOn(getOwner(), "Missing TouchComponent!")
        .connectOnce<&ResetBlobButtonComponent::onDeleteUserBlobButtonTapped>(this);
    // Created anew here because onRemovedFromScene resets it.
    mBlobDeleted = engine::ResultDelegate::create<&ResetBlobButtonComponent::onUserBlobDeleted>(this);
}

void ResetBlobButtonComponent::onDeleteUserBlobButtonTapped() {
    globals().getBlobStorageManager().deleteBlob(mBlobDeleted);
}

void ResetBlobButtonComponent::goToLandingPage() {
    // The old states go first, which leaves the landing page with nothing beneath it.
    globals().getStateManager().popAllStates();
    engine::pushSceneState(engine::AssetManager::LANDING_PAGE_STATE);
}

}  // namespace game
