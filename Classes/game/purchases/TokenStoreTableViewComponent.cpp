/*
 * Connects the token store's table to its data source and blocks the screen during a purchase
 * attempt. On joining the scene it listens to the source's two attempt signals and passes on the
 * number of missing tokens from the scene state. The began signal takes the input lock and shows
 * the progress view; the finished signal undoes both and may close the store.
 */
#include "game/purchases/TokenStoreTableViewComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/Navigation.h"
#include "engine/globals/StateManager.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/UIUtilities.h"
#include "game/purchases/TokenStoreStateParameters.h"

namespace game {

using engine::globals;

REGISTER_SERIALIZED_TYPE(TokenStoreTableViewComponent);

void TokenStoreTableViewComponent::onRegisterSerializedMembers() {
    TableViewComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&TokenStoreTableViewComponent::mPurchaseInProgressObject>("PurchaseInProgressObject");
}

void TokenStoreTableViewComponent::onInitialize() {
    TableViewComponent::onInitialize();
    // The view is detached at once, so the store opens without it and shows it only during an
    // attempt.
    mProgressView = engine::DetachableView(mPurchaseInProgressObject);
    mProgressView.detach();
}

void TokenStoreTableViewComponent::onAddedToScene() {
    TokenStoreTableViewDataSource& store = getStore();
    store.getPurchaseAttemptBeganSignal().connect<&TokenStoreTableViewComponent::onPurchaseAttemptBegan>(this);
    store.getPurchaseAttemptFinishedSignal().connect<&TokenStoreTableViewComponent::onPurchaseAttemptFinished>(this);
    // Without such parameters the source keeps the need it has, which is 0 from the start.
    if (const auto parameters = getOwner()->getSceneState()->getSceneStateParameters<TokenStoreStateParameters>()) {
        store.setTokensNeeded(parameters->getTokensNeeded());
    }
}

// Mirrors onAddedToScene(), so that rejoining the scene does not leave two connections. The lock
// goes too, as the finished signal will no longer reach this component.
void TokenStoreTableViewComponent::onRemovedFromScene() {
    const TokenStoreTableViewDataSource& store = getStore();
    store.getPurchaseAttemptBeganSignal().disconnect<&TokenStoreTableViewComponent::onPurchaseAttemptBegan>(this);
    store.getPurchaseAttemptFinishedSignal().disconnect<&TokenStoreTableViewComponent::onPurchaseAttemptFinished>(this);
    mInputLock.reset();
}

TokenStoreTableViewDataSource& TokenStoreTableViewComponent::getStore() const {
    auto* const store = dynamic_cast<TokenStoreTableViewDataSource*>(getDataSource());
    ENGINE_ASSERT(store, "The token store needs a TokenStoreTableViewDataSource");
    return *store;
}

void TokenStoreTableViewComponent::onPurchaseAttemptBegan() {
    mInputLock.emplace();
    mProgressView.attach();
}

void TokenStoreTableViewComponent::onPurchaseAttemptFinished(bool shouldClose) {
    mInputLock.reset();
    mProgressView.detach();
    if (shouldClose) engine::closeStateOfSoon(*getOwner());
}

}  // namespace game
