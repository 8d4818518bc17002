#pragma once

#include <optional>

#include "engine/components/ui/scroll/TableViewComponent.h"
#include "engine/utilities/DetachableView.h"
#include "engine/utilities/InputLock.h"
#include "game/purchases/TokenStoreTableViewDataSource.h"

namespace game {

/// The token store's table. While a purchase runs it keeps input off and shows that something is happening.
class TokenStoreTableViewComponent : public engine::TableViewComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    TokenStoreTableViewDataSource& getStore() const;
    void onPurchaseAttemptBegan();
    void onPurchaseAttemptFinished(bool shouldClose);

    engine::SceneObject* mPurchaseInProgressObject = nullptr;
    engine::DetachableView mProgressView;
    std::optional<engine::InputLock> mInputLock;
};

}  // namespace game
