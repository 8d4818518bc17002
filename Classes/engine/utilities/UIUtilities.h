#pragma once

#include <functional>
#include <thread>

#include "engine/utilities/Liveness.h"

namespace stage {
class Node;
struct Rect;
}  // namespace stage

namespace engine {

class SceneObject;

/// The game thread, the input switch, and where things are on the screen.
class UIUtilities {
public:
    UIUtilities() = delete;

    /// Calls nest: touches and keys come back when every disable has had its enable.
    static void disableAllInput();
    static void enableAllInput();

    /// From any thread: runs `function` on the game thread in the next frame, in the order of posting.
    static void runOnUiThread(std::function<void()> function);
    /// The same, unless `owner` has gone by then. It must be alive now.
    static void runOnUiThread(const Liveness* owner, std::function<void()> function) {
        runOnUiThread(owner->whileAlive(std::move(function)));
    }

    /// Runs `function` as an action of the running scene, which outlasts every state, unless `owner` has gone by then.
    static void runAtNextStep(const Liveness* owner, std::function<void()> function);

    /// A completion that any thread may call: it copies its arguments and posts `(owner->*method)(leading...,
    /// arguments...)`, which is skipped if `owner` has gone by then.
    template <typename Owner, typename Method, typename... Leading>
    static auto onUiThread(Owner* owner, Method method, Leading... leading) {
        auto call = owner->whileAlive(std::bind_front(method, owner, std::move(leading)...));
        return
            [call = std::move(call)](const auto&... arguments) { runOnUiThread(std::bind_front(call, arguments...)); };
    }

    static void setOstraThreadId(std::thread::id gameThread);
    /// Whether the caller is on the game thread.
    static bool isOstraThread();

    /// The rectangle in world space that covers a node, which has a parent, and its descendants.
    /// `correctForAnchor` shifts it by the distance from the parent's anchor to the centre.
    static stage::Rect getBounds(const stage::Node* node, bool correctForAnchor);
    static bool isNodeOnScreen(const stage::Node* node);
    static bool isSceneObjectInCurrentState(const SceneObject* sceneObject);
};

}  // namespace engine
