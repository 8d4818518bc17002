/*
 * Dims the screen with a coloured layer inside an inverted clipping node, whose stencil holds one
 * sprite for each highlighted region. A change to the highlights rebuilds the overlay as a whole,
 * and disabling the component takes it down. Highlights from serialized data are owned here and
 * those from callers are not, but drawing reaches both through the same list of weak pointers.
 */
#include "engine/components/ui/overlay/OverlayComponent.h"

#include "engine/components/layout/LayerManagerComponent.h"
#include "stage/scene/ClippingNode.h"
#include "stage/scene/Layer.h"
#include "stage/scene/Sprite.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(OverlayComponent);

void OverlayComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&OverlayComponent::mPaddingMultiplier>("PaddingMultiplier");
    registerReadOnlyMember<&OverlayComponent::mOverlayColor>("OverlayColor");
    registerReadOnlyMember<&OverlayComponent::setInitialHighlights>("HighlightedRegions");
    registerReadOnlyMember<&OverlayComponent::mLayerName>("LayerName");
}

void OverlayComponent::setInitialHighlights(OwnedHighlights highlights) {
    mInitialHighlights = std::move(highlights);
    mHighlights.clear();
    // The list only borrows from `mInitialHighlights`, so `clearHighlights` empties it without
    // destroying the owned data.
    for (const auto& highlight : mInitialHighlights) mHighlights.emplace_back(highlight.get());
}

void OverlayComponent::onEnabled() {
    // When the owner is not yet running in a scene, `onAddedToScene` does the drawing instead.
    if (getOwner()->isInSceneAndRunning()) refreshOverlay();
}

void OverlayComponent::addHighlight(BaseHighlightData* highlight) {
    mHighlights.emplace_back(highlight);
    refreshOverlay();
}

void OverlayComponent::clearHighlights() {
    mHighlights.clear();
    refreshOverlay();
}

void OverlayComponent::refreshOverlay() {
    if (!isEnabled() || !getOwner()->isInScene()) return;
    // The old overlay must go first, or two layers would lie on each other and dim the screen
    // twice.
    removeOverlay();

    auto* const overlay = stage::make<stage::ClippingNode>(createStencil());
    overlay->setInverted(true);
    overlay->addChild(stage::make<stage::ColorLayer>(mOverlayColor));

    // The regions are in world space, so the overlay's origin must be the world's.
    stage::Node* const parent = findOverlayParent();
    parent->addChild(overlay);
    // Under an unscaled parent whose origin is at (100, 50) in the world, the overlay goes to
    // (-100, -50).
    overlay->setPosition(-parent->convertToWorldSpace({}));
    mOverlay = overlay;
}

void OverlayComponent::removeOverlay() {
    if (const auto overlay = std::exchange(mOverlay, nullptr)) overlay->removeFromParent();
}

stage::Node* OverlayComponent::createStencil() const {
    auto* const stencil = stage::make<stage::Node>();
    for (BaseHighlightData* highlight : mHighlights) {
        // The pointer is null once a caller has destroyed its data, which then leaves no hole.
        if (!highlight) continue;
        for (const stage::Rect& region : highlight->getHighlightedRegions(*getOwner())) {
            stencil->addChild(createClippingSprite(region));
        }
    }
    return stencil;
}

stage::Sprite* OverlayComponent::createClippingSprite(const stage::Rect& region) const {
    // The padding is shared between opposite sides: at 0.1, a region of 200 by 100 gets a hole of
    // 220 by 110, so 10 more at left and right and 5 more above and below.
    const stage::Size padding = region.size * mPaddingMultiplier;
    auto* const hole = stage::make<stage::Sprite>();
    hole->setPosition(region.origin);
    hole->setTextureRect({region.origin - stage::Vec2{padding.width, padding.height} / 2,
                          {region.size.width + padding.width, region.size.height + padding.height}});
    return hole;
}

stage::Node* OverlayComponent::findOverlayParent() const {
    if (mLayerName.empty()) return getOwner();
    const auto& layers = requireRootComponent<LayerManagerComponent>("Must have LayerManagerCompnent in scene");
    stage::Node* const layer = layers.getLayer(mLayerName);
    ENGINE_ASSERT(layer, "No layer for the overlay: " + mLayerName);
    return layer;
}

}  // namespace engine
