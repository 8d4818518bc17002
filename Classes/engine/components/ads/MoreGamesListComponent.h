#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// Shows the list of our other games when its owner is tapped.
class MoreGamesListComponent : public SceneComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    void onTapped();

    bool mShowWhenStateEntered = true;  ///< Accepted as on the other ads, but only a tap opens the list.
};

}  // namespace engine
