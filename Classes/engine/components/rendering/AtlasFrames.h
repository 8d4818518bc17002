#pragma once

#include <string>

namespace stage {
class Sprite;
}

namespace engine {

class SceneObject;

/// Loads an atlas and gives the prefix of one of its series of frames: "res/cat.plist" and "run" give "cat_run".
std::string loadFrameSeries(const std::string& atlas, const std::string& series);

/// The sprite that such frames are shown on, which content must have provided.
stage::Sprite& requireSprite(const SceneObject& owner);

}  // namespace engine
