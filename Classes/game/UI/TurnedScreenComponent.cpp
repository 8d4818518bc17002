#include "game/UI/TurnedScreenComponent.h"

#include <algorithm>

#include "engine/globals/orientationManager/OrientationManager.h"
#include "stage/core/Transform.h"
#include "stage/scene/Director.h"
#include "stage/scene/Node.h"
#include "stage/skeleton/SkeletonNode.h"

namespace game {

using stage::Node;
using stage::Rect;

namespace {

bool covers(const Rect& drawn, const Rect& screen) {
    return drawn.minX() <= screen.minX() && drawn.minY() <= screen.minY() && drawn.maxX() >= screen.maxX() &&
           drawn.maxY() >= screen.maxY();
}

/// Whether anything that the node or its children draw covers the whole screen by itself.
bool fillsTheScreen(Node& node, const stage::Transform& rootFromWorld, const Rect& screen) {
    const stage::Transform toRoot = rootFromWorld * node.getTransformToWorld();
    if (auto* const skeleton = dynamic_cast<stage::SkeletonNode*>(&node)) {
        for (const stage::Slot& slot : skeleton->getSkeleton().getSlots()) {
            if (!slot.attachment) continue;
            const stage::Transform toImage = toRoot * slot.bone->toWorld * slot.attachment->toBone;
            if (covers(toImage.applyToRect(slot.attachment->rect), screen)) return true;
        }
    } else if (covers(toRoot.applyToRect({{}, node.getContentSize()}), screen)) {
        return true;
    }
    return std::ranges::any_of(node.getChildren(),
                               [&](const auto& child) { return fillsTheScreen(*child, rootFromWorld, screen); });
}

}  // namespace

REGISTER_SERIALIZED_TYPE(TurnedScreenComponent);

void TurnedScreenComponent::onStartFollowing() {
    mScreen = stage::Director::getInstance().getVisibleSize();
    // The root turns and shrinks about the middle of the screen, and stands where it stood while upright.
    engine::SceneObject& root = *getOwner();
    root.setContentSize(mScreen);
    root.setAnchorPoint({0.5f, 0.5f});
    root.setPosition(mScreen.width / 2, mScreen.height / 2);
    findFills();
}

void TurnedScreenComponent::onStopFollowing() {
    // A pooled screen may open again where nothing turns, so it leaves upright.
    followOrientation(engine::DeviceOrientation::Portrait);
    mFills.clear();
}

void TurnedScreenComponent::findFills() {
    mFills.clear();
    engine::SceneObject& root = *getOwner();
    const stage::Transform rootFromWorld = root.getTransformToWorld().inverse();
    for (const auto& child : root.getChildren()) {
        if (fillsTheScreen(*child, rootFromWorld, {{}, mScreen})) {
            mFills.push_back({child, child->getPosition(), {child->getScaleX(), child->getScaleY()}});
        }
    }
}

void TurnedScreenComponent::followOrientation(engine::DeviceOrientation orientation) {
    getOwner()->setRotation(engine::screenRotationAngle(orientation));
    place(engine::isLandscape(orientation));
}

void TurnedScreenComponent::place(bool onItsSide) {
    // On its side, the screen's height lies across the screen and must fit into its width; a fill must reach along
    // the screen's height, which its width did not.
    const float shrink = onItsSide ? mScreen.width / mScreen.height : 1.0f;
    const float grow = onItsSide ? mScreen.height / mScreen.width : 1.0f;
    getOwner()->setScale(shrink);

    // Each fill grows by what the root took away and more, about the middle, where the root turns.
    const float fillScale = grow / shrink;
    const stage::Vec2 middle{mScreen.width / 2, mScreen.height / 2};
    for (const Fill& fill : mFills) {
        fill.node->setPosition(middle + (fill.position - middle) * fillScale);
        fill.node->setScale(fill.scale.x * fillScale, fill.scale.y * fillScale);
    }
}

}  // namespace game
