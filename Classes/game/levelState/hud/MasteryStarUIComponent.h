#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"
#include "stage/scene/Sprite.h"

namespace game {

/// One of the HUD's three stars. It fills from the left as the score climbs from the star before it to its own. Until
/// its own is reached the fill shows `FillingView`, where there is one, and only an earned star shows `View`, whole.
class MasteryStarUIComponent : public engine::SceneComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void onScoreUpdated(unsigned score);
    void onMasteryLevelGained(unsigned level);
    float getFillForScore(unsigned score) const;

    engine::SceneObject* mView = nullptr;
    engine::SceneObject* mFillingView = nullptr;  ///< Drawn like `View`, in a look that does not read as earned.
    unsigned mStarNumber = 1;
    std::string mMasteryGainParticles;

    stage::Ref<stage::Sprite> mStencil;
    unsigned mLowerThreshold = 0;
    unsigned mUpperThreshold = 0;
};

}  // namespace game
