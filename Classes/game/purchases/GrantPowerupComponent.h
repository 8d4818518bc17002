#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// Gives the player power-ups **each time** its owner joins the scene.
class GrantPowerupComponent : public engine::SceneComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;

private:
    unsigned mAmountToGrant = 0;
    std::string mPowerupToGrant;
};

}  // namespace game
