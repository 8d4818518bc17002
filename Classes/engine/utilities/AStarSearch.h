#pragma once

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "engine/utilities/Logger.h"

namespace engine {

/// One search for a cheapest route through a small graph. Its look-ups are linear.
///
/// A `UserNode` compares with `==`, and has `getCost()`, `goalDistanceEstimateHeuristic(goal)` and
/// `getSuccessors(search)`, which calls `addSuccessor`.
template <typename UserNode>
class AStarSearch {
public:
    enum class Status { Succeeded = 0, Failed = 1, Searching = 2 };
    using Path = std::vector<UserNode>;

    AStarSearch(const UserNode& start, const UserNode& goal) : mGoal(goal) { open(start, nullptr, 0.0f); }
    AStarSearch(const AStarSearch&) = delete;
    AStarSearch& operator=(const AStarSearch&) = delete;

    /// The start and every node after it, but not the goal. Empty at the goal, and also when there is no route.
    const Path& findShortestPath() {
        while (calculateNextStep() == Status::Searching) continue;
        if (mStatus == Status::Failed) LOG(Trace) << "AStarSearch FAILED!";
        return mPath;
    }

    const Path& getShortestPath() const { return mPath; }

    /// Nodes whose successors have been asked for; reaching the goal does not count.
    int getNumberOfExpansions() const { return mExpansions; }

    float getShortestPathCost() const {
        float cost = 0.0f;
        for (const UserNode& node : mPath) cost += node.getCost();
        return cost;
    }

    Status calculateNextStep() {
        if (mStatus != Status::Searching) return mStatus;
        if (mOpen.empty()) return mStatus = Status::Failed;

        const Record* const best = popBest();
        if (best->node == mGoal) {
            for (const Record* step = best->parent; step; step = step->parent) mPath.push_back(step->node);
            std::ranges::reverse(mPath);
            return mStatus = Status::Succeeded;
        }
        best->node.getSuccessors(*this);
        for (const UserNode& successor : std::exchange(mSuccessors, {})) consider(successor, *best);
        mClosed.push_back(best);
        ++mExpansions;
        return mStatus;
    }

    void addSuccessor(const UserNode& node) { mSuccessors.push_back(node); }

private:
    struct Record {
        UserNode node;
        const Record* parent;
        float cost;      ///< From the start.
        float estimate;  ///< For the whole route through here.
    };
    using Records = std::vector<const Record*>;

    void consider(const UserNode& node, const Record& parent) {
        const float cost = parent.cost + node.getCost();
        const auto isHere = [&](const Record* record) { return record->node == node; };
        const auto isAsGood = [&](const Record* record) { return isHere(record) && record->cost <= cost; };
        if (std::ranges::any_of(mOpen, isAsGood) || std::ranges::any_of(mClosed, isAsGood)) return;

        std::erase_if(mClosed, isHere);
        if (std::erase_if(mOpen, isHere) > 0) {
            for (std::size_t i = mOpen.size() / 2; i-- > 0;) sink(i);
        }
        open(node, &parent, cost);
    }

    // The heap is kept by hand because its ties choose among equally short routes, and the standard algorithms may
    // break them as they like.

    void open(const UserNode& node, const Record* parent, float cost) {
        mRecords.push_back({node, parent, cost, cost + node.goalDistanceEstimateHeuristic(mGoal)});
        mOpen.push_back(&mRecords.back());
        climb(mOpen.size() - 1, 0);
    }

    const Record* popBest() {
        const Record* const best = std::exchange(mOpen.front(), mOpen.back());
        mOpen.pop_back();
        if (!mOpen.empty()) sink(0);
        return best;
    }

    /// Passes its equals too, so the newest of them is tried first.
    void climb(std::size_t index, std::size_t top) {
        while (index > top) {
            const std::size_t parent = (index - 1) / 2;
            if (mOpen[parent]->estimate < mOpen[index]->estimate) return;
            std::swap(mOpen[parent], mOpen[index]);
            index = parent;
        }
    }

    /// Goes down to a leaf along the better children, the left of two equals, and climbs back to its place.
    void sink(std::size_t top) {
        std::size_t index = top;
        for (std::size_t child = 2 * index + 1; child < mOpen.size(); child = 2 * index + 1) {
            if (child + 1 < mOpen.size() && mOpen[child + 1]->estimate < mOpen[child]->estimate) ++child;
            std::swap(mOpen[index], mOpen[child]);
            index = child;
        }
        climb(index, top);
    }

    UserNode mGoal;
    std::deque<Record> mRecords;  ///< Owns them, and never moves one.
    Records mOpen;
    Records mClosed;
    std::vector<UserNode> mSuccessors;
    Path mPath;
    Status mStatus = Status::Searching;
    int mExpansions = 0;
};

}  // namespace engine
