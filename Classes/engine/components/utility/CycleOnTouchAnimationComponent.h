#pragma once

#include <string>
#include <vector>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// Plays the next skeletal animation of a list with each tap on its owner.
class CycleOnTouchAnimationComponent : public SceneComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void onTapped();
    void setupNextAnimation();

    std::vector<std::string> mAnimationNames;
    bool mShouldRepeatList = false;
    std::size_t mNextIndex = 0;
};

}  // namespace engine
