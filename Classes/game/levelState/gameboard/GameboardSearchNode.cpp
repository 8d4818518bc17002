#include "game/levelState/gameboard/GameboardSearchNode.h"

#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"

namespace game {

// Signed on purpose. It never overestimates, and it decides among equally short routes: the camera's pan and the tilt
// hint follow its choice.
float GameboardSearchNode::goalDistanceEstimateHeuristic(const GameboardSearchNode& goal) const {
    return static_cast<float>((mX - goal.mX) - (mY - goal.mY));
}

void GameboardSearchNode::getSuccessors(engine::AStarSearch<GameboardSearchNode>& search) const {
    for (const Direction direction : {Direction::Up, Direction::Right, Direction::Down, Direction::Left}) {
        if (const GridSpaceComponent* const next = mGameboard->getAdjacentGridSpaceWithGaps(mX, mY, direction)) {
            search.addSuccessor({next->getGridX(), next->getGridY(), mGameboard});
        }
    }
}

}  // namespace game
