#pragma once

#include <deque>

#include "stage/actions/Action.h"

namespace stage {

/// Plays the actions of all nodes, in the order they were started. Callers go through `Node`.
class ActionRunner {
public:
    void start(Node& node, Action& action);
    void stop(Node& node, const Action* action);
    void stopAll(Node& node);
    bool isRunning(const Node& node, const Action* action) const;

    /// Actions started meanwhile wait for the next call.
    void advance(float seconds);

    /// Stops every action and lets go of it.
    void clear();

private:
    struct Run {
        Playback playback;
        Ref<Action> action;
        bool begun = false;
    };

    static void advanceRun(Run& run, float seconds);
    static void end(Run& run);
    void dropEnded();

    std::deque<Run> mRuns;  ///< A deque, since callbacks append while a run is being advanced.
};

}  // namespace stage
