/*
 * Keeps a tree in which parents own children through `Ref` and children point back with a plain
 * pointer. Siblings are sorted on insertion by z order, then arrival number, and drawing relies on
 * that order. `enterScene` and `leaveScene` set the presence before calling handlers; as handlers
 * may change the tree, the loops that reach them walk copies and check again. Transforms and
 * displayed colours are worked out on request by climbing the parents, while actions, updates and
 * timers go to the director's runner and scheduler.
 */
#include "stage/scene/Node.h"

#include <algorithm>

#include "stage/actions/ActionRunner.h"
#include "stage/input/Listeners.h"
#include "stage/scene/Director.h"

namespace stage {
namespace {

std::uint64_t arrivals = 0;

Scheduler& scheduler() { return Director::getInstance().getScheduler(); }
ActionRunner& actionRunner() { return Director::getInstance().getActionRunner(); }

}  // namespace

Node::Node() = default;

Node::~Node() {
    stopEverything();
    // Listeners and children can outlive this node through references held elsewhere, so their
    // plain back pointers must not be left dangling.
    for (const auto& listener : mListeners) listener->mNode = nullptr;
    for (const auto& child : mChildren) child->mParent = nullptr;
}

void Node::addChild(Node* child) {
    child->removeFromParent(Cleanup::No);
    child->mParent = this;
    // A fresh number on every add puts the child last among equals, and tells `removeChild` that a
    // handler has added it again, even to the same parent.
    child->mArrival = ++arrivals;
    insertChild(child);
    // `onEnter` walks a copy of the list, so a child added during that walk must be entered here.
    // While this node is still arriving, the walk is yet to come and will include it.
    if (mPresence == Presence::EnteringChildren || mPresence == Presence::Running) child->enterScene();
}

void Node::addChild(Node* child, int zOrder) {
    child->setZOrder(zOrder);
    addChild(child);
}

void Node::removeChild(Node* child, Cleanup cleanup) {
    if (child == nullptr || child->mParent != this) return;

    child->keepUntilFrameEnd();
    const std::uint64_t arrival = child->mArrival;
    child->leaveScene();
    if (child->mArrival != arrival) return;  // An exit handler has already given it a new place.

    if (cleanup == Cleanup::Yes) child->cleanUpSubtree();
    // The parent is already null if an exit handler removed the child again. Extracting it twice
    // would break `extractChild`, which needs it in the list.
    if (std::exchange(child->mParent, nullptr) == this) extractChild(child);
}

void Node::removeAllChildren(Cleanup cleanup) {
    for (const auto& child : std::vector(mChildren)) removeChild(child, cleanup);
}

void Node::removeFromParent(Cleanup cleanup) {
    if (mParent != nullptr) mParent->removeChild(this, cleanup);
}

void Node::setZOrder(int zOrder) {
    if (std::exchange(mZOrder, zOrder) != zOrder && mParent != nullptr) {
        // The arrival number stays, so a node returns to its old place: with a, b, c at z 0,
        // raising b to 1 gives a, c, b, and setting it back to 0 gives a, b, c.
        mParent->insertChild(mParent->extractChild(this));
    }
}

void Node::insertChild(Ref<Node> child) {
    const auto depth = [](const Ref<Node>& node) { return std::pair(node->mZOrder, node->mArrival); };
    // A newcomer usually goes last, and a search of a long list would visit children that are long out of the cache.
    if (mChildren.empty() || depth(mChildren.back()) <= depth(child)) {
        mChildren.push_back(std::move(child));
        return;
    }
    const auto place = std::ranges::upper_bound(mChildren, depth(child), {}, depth);
    mChildren.insert(place, std::move(child));
}

Ref<Node> Node::extractChild(const Node* child) {
    // The child must be in the list, since the result is dereferenced unchecked.
    const auto place = std::ranges::find(mChildren, child, &Ref<Node>::get);
    Ref<Node> extracted = std::move(*place);
    mChildren.erase(place);
    return extracted;
}

void Node::enterScene() {
    if (mPresence != Presence::Outside) return;
    mPresence = Presence::Arriving;
    onEnter();
}

void Node::leaveScene() {
    if (mPresence == Presence::Outside) return;
    // Set before `onExit`, so a handler that removes the node again does not cause a second exit.
    mPresence = Presence::Outside;
    mPaused = false;
    onExit();
}

void Node::onEnter() {
    // An override may have taken the node out before calling this one; its children must then stay
    // outside.
    if (mPresence != Presence::Arriving) return;

    mPresence = Presence::EnteringChildren;
    for (const auto& child : std::vector(mChildren)) {
        if (child->mParent == this) child->enterScene();
        if (mPresence != Presence::EnteringChildren) return;  // A handler has taken this node out again.
    }
    mPresence = Presence::Running;
}

void Node::onExit() {
    for (const auto& child : std::vector(mChildren)) {
        // An exit handler may have moved the child, or put this node back into the scene, where
        // its children belong inside again.
        if (child->mParent == this && mPresence == Presence::Outside) child->leaveScene();
    }
}

void Node::stopEverything() {
    stopAllActions();
    unscheduleUpdate();
    scheduler().unscheduleAll(this);
}

void Node::cleanUpSubtree() {
    stopEverything();
    for (const auto& child : mChildren) child->cleanUpSubtree();
}

Rect Node::getBoundingBox() const { return getTransformToParent().applyToRect({{}, mContentSize}); }

Transform Node::getTransformToParent() const {
    Transform transform = Transform::compose(mPosition, mRotation, mScale);
    const Size area = getAnchorArea();
    // The offset is turned and scaled before it is subtracted, so the anchor lands on the
    // position: at (300, 200), scale 2, unrotated, size 100 by 50 and anchor (0.5, 0.5), the
    // origin is (200, 150).
    transform.origin -= transform.applyToOffset({mAnchorPoint.x * area.width, mAnchorPoint.y * area.height});
    return transform;
}

Transform Node::getTransformToWorld() const {
    return mParent != nullptr ? mParent->getTransformToWorld() * getTransformToParent() : getTransformToParent();
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return getTransformToWorld().apply(nodePoint); }

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return getTransformToWorld().inverse().apply(worldPoint); }

Vec2 Node::getWorldPosition() const { return mParent != nullptr ? mParent->convertToWorldSpace(mPosition) : mPosition; }

Color4 Node::getDisplayedColor() const {
    const Color4 own = withAlpha(mColor, mOpacity);
    if (mParent == nullptr || !(mParent->mCascadesColor || mParent->mCascadesOpacity)) return own;

    const Color4 inherited = mParent->getDisplayedColor();
    return modulate(own, withAlpha(mParent->mCascadesColor ? inherited.rgb() : WHITE,
                                   mParent->mCascadesOpacity ? inherited.a : OPAQUE));
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!mVisible) return;

    const Transform toWorld = parentToWorld * getTransformToParent();
    // This iterator is held across the calls below, so drawing must not add, remove or reorder
    // children.
    auto child = mChildren.begin();
    for (; child != mChildren.end() && (*child)->mZOrder < 0; ++child) (*child)->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; child != mChildren.end(); ++child) (*child)->visit(renderer, toWorld);
}

Action* Node::runAction(Action* action) {
    actionRunner().start(*this, *action);
    return action;
}

void Node::stopAction(const Action* action) { actionRunner().stop(*this, action); }

void Node::stopAllActions() { actionRunner().stopAll(*this); }

void Node::scheduleUpdate(int priority) { scheduler().scheduleUpdate(*this, priority); }

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(*this); }

void Node::schedule(std::string key, std::function<void(float)> callback, float interval) {
    scheduler().scheduleOnNode(*this, std::move(key), std::move(callback), interval);
}

void Node::unschedule(std::string_view key) { scheduler().unschedule(this, key); }

bool Node::isScheduled(std::string_view key) const { return scheduler().isScheduled(this, key); }

void Node::addListener(NodeListener* listener) {
    // Detaching drops the previous node's reference, which may be the last one, so the listener is
    // held first.
    Ref<NodeListener> held = listener;
    listener->detach();
    listener->mNode = this;
    mListeners.push_back(std::move(held));
}

}  // namespace stage
