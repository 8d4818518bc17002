/*
 * Runs frame animations from an atlas as actions on the owner's sprite. playAnimation turns the
 * short name into a frame prefix, fetches the animation from the shared cache and wraps it in an
 * action. Messages can ask for that once the component is initialized, while the starting
 * animation waits until the owner joins the scene.
 */
#include "engine/components/rendering/SpriteAnimationComponent.h"

#include "engine/components/rendering/AppearanceMessages.h"
#include "engine/components/rendering/AtlasFrames.h"
#include "engine/globals/CacheManager/Cache.h"
#include "engine/globals/CacheManager/Caches/AnimationCache.h"
#include "engine/utilities/Overload.h"
#include "stage/actions/Actions.h"
#include "stage/graphics/SpriteFrame.h"
#include "stage/scene/Sprite.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(SpriteAnimationComponent);

void SpriteAnimationComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&SpriteAnimationComponent::mAtlasName>("Atlas");
    registerMember<&SpriteAnimationComponent::mFramesPerSecond>("FramesPerSecond");
    registerMember<&SpriteAnimationComponent::mStartingAnimation>("StartingAnimation");
    registerMember<&SpriteAnimationComponent::mLoopStartingAnimation>("LoopStartingAnimation");
}

void SpriteAnimationComponent::onInitialize() {
    using appearanceMessages::PLAY_SPRITE_ANIMATION;
    using Name = const std::string&;
    registerMessage<overload<Name>(&SpriteAnimationComponent::playAnimation)>(PLAY_SPRITE_ANIMATION);
    registerMessage<overload<Name, bool>(&SpriteAnimationComponent::playAnimation)>(PLAY_SPRITE_ANIMATION);
}

void SpriteAnimationComponent::onAddedToScene() {
    if (!mStartingAnimation.empty()) playAnimation(mStartingAnimation, mLoopStartingAnimation);
}

stage::FrameAnimation* SpriteAnimationComponent::getAnimation(const std::string& name) const {
    return cache<AnimationCache>().get(name, mFramesPerSecond);
}

void SpriteAnimationComponent::playAnimation(const std::string& name, bool loop) {
    // loadFrameSeries supplies the whole prefix that getAnimation expects: "run" of "cat.plist"
    // becomes "cat_run".
    stage::FrameAnimation* const animation = getAnimation(loadFrameSeries(mAtlasName, name));
    if (!animation) return;

    // The cached animation is shared with components of other rates.
    animation->setFrameDelay(1.0f / mFramesPerSecond);
    stage::Action* const once = stage::actions::animate(animation);
    // A repeated action never ends by itself: a looping animation runs until the sprite's actions
    // are stopped.
    requireSprite(*getOwner()).runAction(loop ? stage::actions::repeatForever(once) : once);
}

}  // namespace engine
