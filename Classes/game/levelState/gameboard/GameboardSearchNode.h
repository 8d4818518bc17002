#pragma once

#include "engine/utilities/AStarSearch.h"

namespace game {

class GameboardComponent;

/// A cell, as the path search sees it: four neighbours, one step away each, whatever tiles lie there.
class GameboardSearchNode {
public:
    GameboardSearchNode(int x, int y, const GameboardComponent* gameboard) : mX(x), mY(y), mGameboard(gameboard) {}

    int getX() const { return mX; }
    int getY() const { return mY; }

    float getCost() const { return 1.0f; }
    float goalDistanceEstimateHeuristic(const GameboardSearchNode& goal) const;
    void getSuccessors(engine::AStarSearch<GameboardSearchNode>& search) const;

    bool operator==(const GameboardSearchNode& other) const { return mX == other.mX && mY == other.mY; }

private:
    int mX;
    int mY;
    const GameboardComponent* mGameboard;
};

}  // namespace game
