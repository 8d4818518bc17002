/*
 * Advances running actions in the order they were started. Stopping a run clears its node and
 * releases the action but leaves the entry in the list, so callbacks can stop runs while the list
 * is being walked; `dropEnded` removes such entries afterwards. A node's `mActionCount` follows
 * the number of its live runs.
 */
#include "stage/actions/ActionRunner.h"

#include "stage/scene/Node.h"

namespace stage {

void ActionRunner::start(Node& node, Action& action) {
    mRuns.push_back({.playback = {&node}, .action = &action});
    ++node.mActionCount;
}

void ActionRunner::stop(Node& node, const Action* action) {
    for (Run& run : mRuns) {
        if (run.playback.node == &node && run.action == action) end(run);
    }
}

void ActionRunner::stopAll(Node& node) {
    // The count ends the walk, not the end of the list, so it must match the node's live entries
    // exactly.
    for (auto run = mRuns.begin(); node.mActionCount > 0; ++run) {
        if (run->playback.node == &node) end(*run);
    }
}

bool ActionRunner::isRunning(const Node& node, const Action* action) const {
    return std::ranges::any_of(mRuns,
                               [&](const Run& run) { return run.playback.node == &node && run.action == action; });
}

void ActionRunner::advance(float seconds) {
    const std::size_t count = mRuns.size();
    for (std::size_t index = 0; index < count; ++index) {
        Run& run = mRuns[index];
        if (run.playback.canContinue()) advanceRun(run, seconds);
    }
    dropEnded();
}

void ActionRunner::clear() {
    for (Run& run : mRuns) end(run);
    dropEnded();
}

void ActionRunner::advanceRun(Run& run, float seconds) {
    // A callback may drop the node's last owner.
    const Ref<Node> node = run.playback.node;
    if (!std::exchange(run.begun, true)) run.action->begin(*node);
    if (run.action->advance(run.playback, seconds)) end(run);
}

void ActionRunner::end(Run& run) {
    // An ended run has no node, so ending it again, as when a callback stopped it during its last
    // step, doesn't lower the count twice.
    if (Node* node = std::exchange(run.playback.node, nullptr)) {
        --node->mActionCount;
        // The action may be the one that is executing, and its captures must not go while the list is being changed.
        run.action->keepUntilFrameEnd();
        run.action.reset();
    }
}

void ActionRunner::dropEnded() {
    std::erase_if(mRuns, [](const Run& run) { return run.playback.node == nullptr; });
}

}  // namespace stage
