#pragma once

#include <vector>

#include "engine/serialization/Serialized.h"
#include "stage/core/Geometry.h"

namespace engine {

class SceneObject;

/// Says where an overlay leaves holes. A region is in world space, and its origin is the hole's *centre*.
class BaseHighlightData : public Serialized {
public:
    /// Calculated once: the holes stay where they are when the objects move. An empty result is calculated anew.
    virtual std::vector<stage::Rect> getHighlightedRegions(const SceneObject& context) {
        if (mHighlightedRegions.empty()) calculateHighlightedRegions(context);
        return mHighlightedRegions;
    }

    /// Fills `mHighlightedRegions`. `context` is any object of the scene.
    virtual void calculateHighlightedRegions(const SceneObject& context) = 0;

protected:
    std::vector<stage::Rect> mHighlightedRegions;
};

}  // namespace engine
