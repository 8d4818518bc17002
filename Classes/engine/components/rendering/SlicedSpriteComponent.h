#pragma once

#include <string>

#include "engine/components/rendering/RenderingComponent.h"
#include "stage/scene/NineSliceSprite.h"

namespace engine {

/// Shows a panel of any size whose corners keep their shape. It starts as a white square.
class SlicedSpriteComponent : public RenderingComponent {
public:
    using Builder = RenderingComponentBuilder<SlicedSpriteComponent, stage::NineSliceSprite>;

    SlicedSpriteComponent();
    explicit SlicedSpriteComponent(stage::NineSliceSprite* slicedSprite);

    stage::NineSliceSprite* getSlicedSprite() const { return mSlicedSprite; }
    stage::Node* getContentRoot() const override { return mSlicedSprite; }

    /// Slices the whole image, and keeps the size of the panel.
    void setTexture(const std::string& name);

protected:
    void onRegisterSerializedMembers() override;

private:
    void setSize(stage::Size size) { mSlicedSprite->setContentSize(size); }

    stage::Ref<stage::NineSliceSprite> mSlicedSprite;
};

}  // namespace engine
