/*
 * Hands work to the game thread, switches touch and key input together, and answers where nodes
 * and scene objects are. Work goes either through the director's scheduler or as an action on the
 * shared director scene. The thread check compares the caller with an id that has to be stored
 * beforehand.
 */
#include "engine/utilities/UIUtilities.h"

#include <atomic>

#include "engine/components/touch/KeyboardComponent.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/StateManager.h"
#include "engine/scenesCore/SceneState.h"
#include "stage/actions/Actions.h"
#include "stage/scene/Director.h"

namespace engine {
namespace {

std::atomic<std::thread::id> gGameThread;

}  // namespace

void UIUtilities::disableAllInput() {
    TouchComponent::beginDisablingInput();
    KeyboardComponent::beginDisablingInput();
}

void UIUtilities::enableAllInput() {
    TouchComponent::endDisablingInput();
    KeyboardComponent::endDisablingInput();
}

void UIUtilities::runOnUiThread(std::function<void()> function) {
    stage::Director::getInstance().getScheduler().post(std::move(function));
}

void UIUtilities::runAtNextStep(const Liveness* owner, std::function<void()> function) {
    SceneState::getSharedDirectorScene()->runAction(stage::actions::call(owner->whileAlive(std::move(function))));
}

void UIUtilities::setOstraThreadId(std::thread::id gameThread) { gGameThread = gameThread; }

// Until an id is stored, the default one stands for no running thread, so the answer is false.
bool UIUtilities::isOstraThread() { return gGameThread.load() == std::this_thread::get_id(); }

stage::Rect UIUtilities::getBounds(const stage::Node* node, bool correctForAnchor) {
    const stage::Node* parent = node->getParent();
    const stage::Rect box = node->getBoundingBox();
    // The box is in the parent's space, so the parent converts its corners.
    stage::Rect bounds = stage::Rect::spanning(parent->convertToWorldSpace(box.origin),
                                               parent->convertToWorldSpace({box.maxX(), box.maxY()}));
    // Children pass false so that the anchor shift is applied once, to the finished union.
    for (const stage::Node* child : node->getChildren()) bounds = bounds.united(getBounds(child, false));

    if (correctForAnchor) {
        // A parent anchor of (0, 0) gives (0.5, 0.5), so bounds of 100 by 40 move by (50, 20).
        const stage::Vec2 toCentre = stage::Vec2{0.5f, 0.5f} - parent->getAnchorPoint();
        bounds.origin += {toCentre.x * bounds.size.width, toCentre.y * bounds.size.height};
    }
    return bounds;
}

bool UIUtilities::isNodeOnScreen(const stage::Node* node) {
    // Tests the node's position, not its extent.
    const stage::Rect screen{{}, stage::Director::getInstance().getVisibleSize()};
    return screen.contains(node->getWorldPosition());
}

bool UIUtilities::isSceneObjectInCurrentState(const SceneObject* sceneObject) {
    const auto current = globals().getStateManager().getCurrentSceneState();
    return current && sceneObject->getSceneState() == current.get();
}

}  // namespace engine
