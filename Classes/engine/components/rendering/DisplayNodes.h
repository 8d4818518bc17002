#pragma once

namespace stage {
class Node;
}

namespace engine {

class SceneObject;

/// The object's sprite, else its sliced sprite, else null.
stage::Node* findImageNode(const SceneObject& object);

/// The same, with its label as the last resort.
stage::Node* findDisplayNode(const SceneObject& object);

}  // namespace engine
