/*
 * Shows a star through a clipping node whose stencil widens with the score. Initialisation builds
 * the stencil and moves the views under it, and joining the scene fixes the two scores between
 * which the star fills. From then on each score signal resizes the stencil and picks the view to
 * show, while a separate signal for a gained level sets off the particles.
 */
#include "game/levelState/hud/MasteryStarUIComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/hud/HudUtilities.h"
#include "stage/scene/ClippingNode.h"

namespace game {

namespace {

constexpr unsigned NUMBER_OF_STARS = 3;

}  // namespace

REGISTER_SERIALIZED_TYPE(MasteryStarUIComponent);

void MasteryStarUIComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&MasteryStarUIComponent::mView>("View");
    registerMember<&MasteryStarUIComponent::mFillingView>("FillingView");
    registerMember<&MasteryStarUIComponent::mStarNumber>("StarNumber");
    registerMember<&MasteryStarUIComponent::mMasteryGainParticles>("MasteryGainParticles");
}

void MasteryStarUIComponent::onInitialize() {
    ENGINE_ASSERT(mView, "View must not be null");
    mStencil = stage::makeRef<stage::Sprite>();
    // Anchored at its left edge, the stencil grows to the right only, and that edge stays put.
    mStencil->setAnchorPoint({0.0f, 0.5f});

    auto* const clippingNode = stage::make<stage::ClippingNode>(mStencil);
    getOwner()->addChild(clippingNode);
    clippingNode->addChild(mView);
    if (mFillingView) clippingNode->addChild(mFillingView);
}

void MasteryStarUIComponent::onAddedToScene() {
    const auto& status =
        requireRootComponent<LevelStatusManagerComponent>("Must have a LevelStatusManagerComponent on scene root");
    status.getScoreUpdatedSignal().connect<&MasteryStarUIComponent::onScoreUpdated>(this);
    status.getMasteryLevelGainedSignal().connect<&MasteryStarUIComponent::onMasteryLevelGained>(this);

    // The range must hold before the subtraction below, where a star number of 0 would wrap round
    // to a huge index.
    ENGINE_ASSERT(mStarNumber >= 1 && mStarNumber <= NUMBER_OF_STARS, "Star Number is invalid value");
    const unsigned index = mStarNumber - 1;
    // Star 1 fills from 0 to threshold 0, and star 3 from threshold 1 to threshold 2.
    mLowerThreshold = index == 0 ? 0 : status.getMasteryThreshold(index - 1);
    mUpperThreshold = status.getMasteryThreshold(index);
}

void MasteryStarUIComponent::onRemovedFromScene() {
    const auto* const status = getRootComponent<LevelStatusManagerComponent>();
    if (!status) return;
    status->getScoreUpdatedSignal().disconnect<&MasteryStarUIComponent::onScoreUpdated>(this);
    status->getMasteryLevelGainedSignal().disconnect<&MasteryStarUIComponent::onMasteryLevelGained>(this);
}

// For a star that runs from 1000 to 2000 and is 80 wide, a score of 1250 gives a fill of 0.25, so
// the stencil starts at x -40 and is 20 wide.
void MasteryStarUIComponent::onScoreUpdated(unsigned score) {
    const stage::Size size = hud::getSpriteSize(*mView, "View must have a sprite");
    const float fill = getFillForScore(score);
    mStencil->setPositionX(-size.width / 2);
    mStencil->setTextureRect({{}, {size.width * fill, size.height}});

    // The same score earns the star on the level's card, so only a whole star may look earned.
    if (!mFillingView) return;
    const bool isEarned = score >= mUpperThreshold;
    mView->setVisible(isEarned);
    mFillingView->setVisible(!isEarned);
}

// Levels are compared with the star number directly, so they count from 1 as well.
void MasteryStarUIComponent::onMasteryLevelGained(unsigned level) {
    if (level != mStarNumber || mMasteryGainParticles.empty()) return;
    engine::SceneObject* const effect = engine::globals().getSceneFactory().createSceneObject(mMasteryGainParticles);
    effect->setPosition({});
    getOwner()->addChild(effect);
}

// The two early returns keep the unsigned subtraction from wrapping below the lower threshold, and
// the division from meeting a zero when both thresholds are equal.
float MasteryStarUIComponent::getFillForScore(unsigned score) const {
    if (score >= mUpperThreshold) return 1.0f;
    if (score <= mLowerThreshold) return 0.0f;
    return static_cast<float>(score - mLowerThreshold) / static_cast<float>(mUpperThreshold - mLowerThreshold);
}

}  // namespace game
