/*
 * Moves and turns the owner by rewriting its anchor for each orientation. `onStartFollowing` must
 * run first, because it keeps the authored anchor values from which `followOrientation` computes
 * each new place. `onStopFollowing` writes those values back. The place is worked out in the
 * coordinates of the screen as the player sees it, then converted to the screen's own, which do
 * not turn.
 */
#include "game/UI/UprightOnScreenComponent.h"

#include <algorithm>

#include "engine/components/layout/AnchorComponent.h"
#include "engine/components/rendering/DisplayNodes.h"
#include "engine/globals/orientationManager/OrientationManager.h"
#include "stage/scene/Director.h"
#include "stage/scene/Node.h"

namespace game {

using engine::DeviceOrientation;

REGISTER_SERIALIZED_TYPE(UprightOnScreenComponent);

void UprightOnScreenComponent::onStartFollowing() {
    mAnchor = getOwner()->getComponent<engine::AnchorComponent>();
    ENGINE_ASSERT(mAnchor, "UprightOnScreenComponent needs an AnchorComponent beside it");
    // These copies are needed because following overwrites the anchor; reading it again on the
    // next turn would start from an already converted place.
    mUprightFractions = {mAnchor->getScreenWidthPercentage(), mAnchor->getScreenHeightPercentage()};
    mUprightOffset = mAnchor->getOffset();
}

void UprightOnScreenComponent::onStopFollowing() {
    // The object may be added again, so it leaves as it came.
    mAnchor->setScreenPercentages(mUprightFractions.x, mUprightFractions.y);
    mAnchor->setOffsets(mUprightOffset.x, mUprightOffset.y);
    getOwner()->setRotation(0.0f);
}

void UprightOnScreenComponent::followOrientation(DeviceOrientation orientation) {
    const stage::Size screen = stage::Director::getInstance().getVisibleSize();
    const bool isLandscape = engine::isLandscape(orientation);
    // On a 600 by 800 screen the player sees 800 by 600 in landscape. Fractions of 0.5 and 0.25
    // with an offset of 30 across give x = 800 * (0.5 + 30 / 600) = 440 and y = 600 * 0.25 = 150.
    const stage::Size seen = isLandscape ? stage::Size{screen.height, screen.width} : screen;

    // The place that the anchor names on the screen as the player sees it, its offsets in proportion to that screen
    // so that the step's pieces keep apart, and kept whole within it.
    stage::Vec2 place{seen.width * (mUprightFractions.x + mUprightOffset.x / screen.width),
                      seen.height * (mUprightFractions.y + mUprightOffset.y / screen.height)};
    if (const stage::Node* const image = engine::findImageNode(*getOwner())) {
        const stage::Size size = image->getContentSize();
        // Capping the size at the screen keeps the lower bound of the clamp from passing the upper
        // one, which `std::clamp` does not allow. An image 900 wide on a seen width of 800 gets
        // 400 for both bounds and so is centred.
        const float halfWidth = std::min(size.width * getOwner()->getScaleX(), seen.width) / 2;
        const float halfHeight = std::min(size.height * getOwner()->getScaleY(), seen.height) / 2;
        place.x = std::clamp(place.x, halfWidth, seen.width - halfWidth);
        place.y = std::clamp(place.y, halfHeight, seen.height - halfHeight);
    }

    stage::Vec2 onScreen = place;
    // The place (440, 150) on a 600 by 800 screen becomes (150, 360) for landscape left and (450,
    // 440) for landscape right.
    switch (orientation) {
        case DeviceOrientation::Portrait:
            break;
        case DeviceOrientation::PortraitUpsideDown:
            onScreen = {screen.width - place.x, screen.height - place.y};
            break;
        case DeviceOrientation::LandscapeLeft:
            onScreen = {place.y, screen.height - place.x};
            break;
        case DeviceOrientation::LandscapeRight:
            onScreen = {screen.width - place.y, place.x};
            break;
    }
    // With the percentages at zero, the offsets alone carry the computed place.
    mAnchor->setScreenPercentages(0.0f, 0.0f);
    mAnchor->setOffsets(onScreen.x, onScreen.y);
    getOwner()->setRotation(engine::screenRotationAngle(orientation));
}

}  // namespace game
