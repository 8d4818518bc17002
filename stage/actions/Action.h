#pragma once

#include <optional>

#include "stage/core/RefCounted.h"

namespace stage {

class Node;

/// One run of an action on a node.
struct Playback {
    Node* node = nullptr;  ///< Null once the run has been stopped.

    /// False when a callback has just stopped the run, paused the node or taken it out of the scene.
    bool canContinue() const;
};

/// Something that happens to a node over time. Make them with the functions of `Actions.h`.
/// An action plays on one node at a time.
class Action : public RefCounted {
public:
    /// Called right before the first `advance` of every run.
    virtual void begin(Node& node) = 0;

    /// Lets time pass. Returns the seconds left over once the action is complete, and nothing before.
    virtual std::optional<float> advance(const Playback& playback, float seconds) = 0;
};

/// An action of fixed duration whose effect depends only on how far along it is, so it can be eased.
class TimedAction : public Action {
public:
    void begin(Node& node) final;
    std::optional<float> advance(const Playback& playback, float seconds) final;

    float getDuration() const { return mDuration; }

    /// Notes whatever the effect starts from.
    virtual void prepare(Node& node) = 0;

    /// Progress runs from 0 to 1; the last call of a run passes exactly 1.
    virtual void apply(Node& node, float progress) = 0;

protected:
    /// A negative duration counts as 0.
    explicit TimedAction(float duration);

private:
    float mDuration;
    double mElapsed = 0.0;
};

}  // namespace stage
