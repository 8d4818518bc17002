#pragma once

#include <memory>

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// A button that deletes the saved game and starts over from the landing page.
class ResetBlobButtonComponent : public engine::SceneComponent {
protected:
    void onAddedToScene() override;
    void onRemovedFromScene() override { mBlobDeleted.reset(); }

private:
    void onDeleteUserBlobButtonTapped();
    void onUserBlobDeleted() { runAtNextStep(goToLandingPage); }
    static void goToLandingPage();

    std::shared_ptr<engine::ResultDelegate> mBlobDeleted;
};

}  // namespace game
