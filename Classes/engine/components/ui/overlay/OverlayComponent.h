#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/components/ui/overlay/BaseHighlightData.h"
#include "engine/componentsCore/SceneComponent.h"

namespace stage {
class Sprite;
}

namespace engine {

/// Dims the whole screen, except for holes around whatever is highlighted.
class OverlayComponent : public SceneComponent {
public:
    /// Borrows the data, and redraws.
    void addHighlight(BaseHighlightData* highlight);
    void clearHighlights();

    void refreshOverlay();
    void removeOverlay();

    /// The hole for one region.
    stage::Sprite* createClippingSprite(const stage::Rect& region) const;

protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override { refreshOverlay(); }
    void onEnabled() override;
    void onDisabled() override { removeOverlay(); }

private:
    using OwnedHighlights = std::vector<std::unique_ptr<BaseHighlightData>>;

    void setInitialHighlights(OwnedHighlights highlights);
    stage::Node* createStencil() const;
    stage::Node* findOverlayParent() const;

    float mPaddingMultiplier = 0.1f;
    stage::Color4 mOverlayColor{0, 0, 0, 120};
    std::string mLayerName;  ///< The owner takes the overlay when this is empty.
    OwnedHighlights mInitialHighlights;

    std::vector<WeakPtr<BaseHighlightData>> mHighlights;
    stage::Ref<stage::Node> mOverlay;
};

}  // namespace engine
