#include "stage/scene/View.h"

namespace stage {

View::View(std::string name, Size frameSize, float dpi)
    : mName(std::move(name)), mFrameSize(frameSize), mVisibleSize(frameSize), mDpi(dpi) {}

void View::setFixedHeightDesignResolution(Size design) {
    // In doubles, so that a width that comes out whole is not rounded up by one.
    const double width = static_cast<double>(mFrameSize.width) * design.height / mFrameSize.height;
    mVisibleSize = {static_cast<float>(std::ceil(width)), design.height};
    mScale = mFrameSize.height / design.height;
}

}  // namespace stage
