#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// Records a tap on a quit button as a lost level. It does not leave the level.
class TrackQuitLevelButtonComponent : public engine::SceneComponent {
protected:
    void onInitialize() override;

private:
    void onQuitButtonTapped();
};

}  // namespace game
