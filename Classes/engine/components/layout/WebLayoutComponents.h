#pragma once

#include "engine/components/layout/AnchorComponent.h"
#include "engine/components/layout/ScaleByAspectRatioComponent.h"
#include "engine/utilities/UIUtilities.h"

namespace engine {

/// A layout rule meant for a browser. On a device it never acts, and leaves its object in the next frame.
template <typename Rule>
class WebOnly : public Rule {
protected:
    void onInitialize() override {
        UIUtilities::runOnUiThread(this, [this] { this->getOwner()->removeComponent(this); });
    }

    void onAddedToScene() override { this->setEnabled(false); }
};

class WebAnchorComponent : public WebOnly<AnchorComponent> {};
class WebScaleByAspectRatioComponent : public WebOnly<ScaleByAspectRatioComponent> {};

}  // namespace engine
