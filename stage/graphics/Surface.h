#pragma once

#include "stage/core/Transform.h"

namespace stage {

/// The pixels that the picture is shown on, and how it lies on them: turned, as large as fits, centred.
struct Surface {
    int width = 0;
    int height = 0;
    int quarterTurns = 0;  ///< Clockwise, 0 to 3.

    /// From world points to pixels counted from the bottom left.
    Transform getWorldToPixels(Size visibleSize) const;
};

}  // namespace stage
