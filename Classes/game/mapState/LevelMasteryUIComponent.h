#pragma once

#include <vector>

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// A row of stars: each has a sprite for when it is earned, and one for when it is not. It starts with all hidden.
class LevelMasteryUIComponent : public engine::SceneComponent {
public:
    /// Takes the stars, as `unsigned`.
    static constexpr char MESSAGE_MASTERY_CHANGED[] = "MasteryChanged";

    void setMastery(unsigned stars);

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    void showStars(unsigned stars, bool isShown);

    bool mHideIfNoStarsEarned = false;
    std::vector<engine::SceneObject*> mMasteryOnSprites;
    std::vector<engine::SceneObject*> mMasteryOffSprites;
};

}  // namespace game
