#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/core/Color.h"
#include "stage/core/Geometry.h"
#include "stage/core/RefCounted.h"
#include "stage/core/Transform.h"

namespace stage {

class Action;
class NodeListener;
class Renderer;

/// Whether a removed subtree loses its actions, updates and timers. It always keeps its listeners.
enum class Cleanup { No, Yes };

/// A place in the scene tree, with a coordinate space of its own. Create one with `make<Node>()`.
///
/// A plain node draws nothing, has size 0 and is anchored at (0, 0). It is *running* while it hangs
/// under the director's scene; only then do its actions, updates, timers and listeners work.
class Node : public RefCounted {
public:
    Node();
    ~Node() override;

    const std::string& getName() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }

    // The tree

    /// Takes the child, at its own z order. A child that has another parent is moved, and keeps its actions.
    virtual void addChild(Node* child);
    void addChild(Node* child, int zOrder);

    /// A removed node stays alive to the end of the frame, so it may remove itself, or be added elsewhere.
    void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes);
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes);
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);

    Node* getParent() const { return mParent; }

    /// Back to front: by z order, then in the order added. Copy the list to change the tree while walking it.
    const std::vector<Ref<Node>>& getChildren() const { return mChildren; }

    /// Children with a negative z order are drawn behind their parent.
    int getZOrder() const { return mZOrder; }
    void setZOrder(int zOrder);

    bool isRunning() const { return mPresence == Presence::Running; }

    /// The node joins the running scene. An override calls this one, which enters the children and
    /// then marks the node as running.
    virtual void onEnter();

    /// The node has left the running scene. An override calls this one, which takes the children out too.
    virtual void onExit();

    // Placement

    /// Where the anchor point lies in the parent's space.
    Vec2 getPosition() const { return mPosition; }
    void setPosition(Vec2 position) { mPosition = position; }
    void setPosition(float x, float y) { mPosition = {x, y}; }
    float getPositionX() const { return mPosition.x; }
    void setPositionX(float x) { mPosition.x = x; }
    float getPositionY() const { return mPosition.y; }
    void setPositionY(float y) { mPosition.y = y; }

    /// Clockwise degrees.
    float getRotation() const { return mRotation; }
    void setRotation(float degrees) { mRotation = degrees; }

    float getScale() const { return mScale.x; }
    void setScale(float scale) { mScale = {scale, scale}; }
    void setScale(float x, float y) { mScale = {x, y}; }
    float getScaleX() const { return mScale.x; }
    float getScaleY() const { return mScale.y; }

    /// The point that the node is placed, turned and scaled by, as a fraction of its size.
    Vec2 getAnchorPoint() const { return mAnchorPoint; }
    void setAnchorPoint(Vec2 anchor) { mAnchorPoint = anchor; }

    virtual Size getContentSize() const { return mContentSize; }
    virtual void setContentSize(Size size) { mContentSize = size; }

    /// The content rectangle in the parent's space, without the children.
    virtual Rect getBoundingBox() const;

    Transform getTransformToParent() const;
    Transform getTransformToWorld() const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;

    /// The position, seen from the world instead of from the parent.
    Vec2 getWorldPosition() const;

    // Appearance

    /// An invisible node hides its children too, but all of them go on running and taking input.
    bool isVisible() const { return mVisible; }
    void setVisible(bool visible) { mVisible = visible; }

    Color3 getColor() const { return mColor; }
    void setColor(Color3 color) { mColor = color; }
    std::uint8_t getOpacity() const { return mOpacity; }
    void setOpacity(std::uint8_t opacity) { mOpacity = opacity; }

    /// Whether the direct children are multiplied by this node's displayed colour, or opacity. Off at first.
    void setCascadeColorEnabled(bool enabled) { mCascadesColor = enabled; }
    void setCascadeOpacityEnabled(bool enabled) { mCascadesOpacity = enabled; }

    /// The colour and opacity to draw with, after cascading.
    Color4 getDisplayedColor() const;

    /// Draws the subtree. Drawing is immediate: whatever an override tells the renderer around its
    /// call to this one, such as a scissor, holds for exactly this subtree.
    virtual void visit(Renderer& renderer, const Transform& parentToWorld);

    // Time

    /// Starts the action at the next frame, beside any others. Returns it, for `stopAction`.
    Action* runAction(Action* action);
    void stopAction(const Action* action);
    void stopAllActions();
    int getNumberOfRunningActions() const { return mActionCount; }

    /// Has `update` called every frame, after the actions; lower priorities come first.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    /// Calls back with the seconds passed, every `interval` seconds or, at 0, every frame.
    /// Scheduling a key again replaces its timer.
    void schedule(std::string key, std::function<void(float)> callback, float interval = 0.0f);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;

    /// Holds this node's actions, update and timers, not its children's, until `resume` or until it leaves the scene.
    void pause() { mPaused = true; }
    void resume() { mPaused = false; }
    bool isPaused() const { return mPaused; }

    /// Whether time passes for this node.
    bool isActive() const { return isRunning() && !mPaused; }

    // Input

    /// Keeps a touch or key listener until its `detach` or the node's end.
    void addListener(NodeListener* listener);
    const std::vector<Ref<NodeListener>>& getListeners() const { return mListeners; }

protected:
    /// Draws the node itself, between its negative and its other children.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}

    /// The size that the anchor point is a fraction of.
    virtual Size getAnchorArea() const { return mContentSize; }

private:
    friend class ActionRunner;
    friend class Director;
    friend class NodeListener;
    friend class Scheduler;

    /// The steps of entering are told apart because handlers may change the tree during any of them.
    enum class Presence : std::uint8_t { Outside, Arriving, EnteringChildren, Running };

    void enterScene();
    void leaveScene();
    void stopEverything();
    void cleanUpSubtree();
    void insertChild(Ref<Node> child);
    Ref<Node> extractChild(const Node* child);

    Node* mParent = nullptr;
    std::vector<Ref<Node>> mChildren;
    std::vector<Ref<NodeListener>> mListeners;
    std::string mName;

    Vec2 mPosition;
    Vec2 mScale{1.0f, 1.0f};
    Vec2 mAnchorPoint;
    Size mContentSize;
    float mRotation = 0.0f;
    int mZOrder = 0;
    std::uint64_t mArrival = 0;  ///< Orders siblings of equal z.

    int mActionCount = 0;
    std::optional<std::size_t> mUpdateSlot;  ///< Its place in the scheduler's list.

    Color3 mColor = WHITE;
    std::uint8_t mOpacity = OPAQUE;
    bool mCascadesColor = false;
    bool mCascadesOpacity = false;
    bool mVisible = true;
    bool mPaused = false;
    Presence mPresence = Presence::Outside;
};

}  // namespace stage
