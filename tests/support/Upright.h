#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneState;
}

namespace stage {
class Node;
}

namespace support {

/// Clockwise degrees, from 0 up to 360 and rounded to whole ones, by which the node's content is turned on the screen.
float angleOnScreen(const stage::Node& node);

/// What a player sees of a screen's angle: its texts.
struct TextAngles {
    int read = 0;                      ///< Texts that are shown on the screen.
    std::vector<std::string> askew;    ///< Those that are not upright for the device, each with its angle.
    std::vector<std::string> outside;  ///< Texts that are shown, but whose middle lies off the screen.
};

/// Looks at the texts of the state that a player can see, and at whether each reads upright for the way the device is
/// held. A text may lean a little, as a badge does, but not lie on its side.
TextAngles readTexts(const engine::SceneState& state);
/// The same for a text that reads upright at these clockwise degrees on the screen.
TextAngles readTexts(const engine::SceneState& state, float upright);

}  // namespace support
