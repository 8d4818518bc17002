#pragma once

#include "engine/components/layout/BaseAnchorComponent.h"

namespace engine {

/// Pins its owner to a fraction of the visible screen, whatever its parents do.
class AnchorComponent : public BaseAnchorComponent {
public:
    void anchorPosition() override;

    void setScreenWidthPercentage(float fraction) { setScreenPercentages(fraction, mScreenHeightPercentage); }
    void setScreenHeightPercentage(float fraction) { setScreenPercentages(mScreenWidthPercentage, fraction); }
    void setScreenPercentages(float width, float height);
    float getScreenWidthPercentage() const { return mScreenWidthPercentage; }
    float getScreenHeightPercentage() const { return mScreenHeightPercentage; }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override { anchorPosition(); }

private:
    float mScreenWidthPercentage = 0.0f;
    float mScreenHeightPercentage = 0.0f;
    bool mShouldAnchorX = true;
    bool mShouldAnchorY = true;
    bool mAnchorOnDeviceOrientation = false;  ///< Only kept, for the files that write it.
};

}  // namespace engine
