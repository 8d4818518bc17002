#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// The dialog that asks for a rating: its button leads to the app store, and closes it.
class RateMeDialogComponent : public engine::SceneComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;

private:
    void onRateMeButtonTapped();

    engine::SceneObject* mRateMeButton = nullptr;
};

}  // namespace game
