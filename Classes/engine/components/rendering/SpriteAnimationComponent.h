#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace stage {
class FrameAnimation;
}

namespace engine {

/// Plays numbered frames of an atlas on its owner's sprite: "run" of "cat.plist" is "cat_run_1.png" and so on.
class SpriteAnimationComponent : public SceneComponent {
public:
    /// Stops no earlier animation. A name without frames does nothing.
    void playAnimation(const std::string& name, bool loop);
    void playAnimation(const std::string& name) { playAnimation(name, false); }

    /// By the whole prefix of its frames, such as "cat_run"; null when there are none.
    stage::FrameAnimation* getAnimation(const std::string& name) const;

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;

private:
    std::string mAtlasName;
    float mFramesPerSecond = 30.0f;
    std::string mStartingAnimation;
    bool mLoopStartingAnimation = false;
};

}  // namespace engine
