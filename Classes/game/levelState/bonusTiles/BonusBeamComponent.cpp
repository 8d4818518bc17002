#include "game/levelState/bonusTiles/BonusBeamComponent.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/poolManager/Pools.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"

namespace game {
namespace {

constexpr int DIRECTIONS = 8;
constexpr float DEGREES_PER_DIRECTION = 360.0f / DIRECTIONS;

/// Counter-clockwise from the x axis, in steps of 45 degrees.
int directionOf(stage::Vec2 offset) {
    const float degrees = std::atan2(offset.y, offset.x) * 180.0f / std::numbers::pi_v<float>;
    const int step = static_cast<int>(std::lround(degrees / DEGREES_PER_DIRECTION));
    return (step % DIRECTIONS + DIRECTIONS) % DIRECTIONS;
}

bool isSlanted(int direction) { return direction % 2 != 0; }

}  // namespace

REGISTER_SERIALIZED_TYPE(BonusBeamComponent);

void BonusBeamComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&BonusBeamComponent::mHalfBeam>("HalfBeam");
    registerMember<&BonusBeamComponent::mHalfBeamLength>("HalfBeamLength");
    registerMember<&BonusBeamComponent::mHalfBeamWidth>("HalfBeamWidth");
    registerMember<&BonusBeamComponent::mCellSize>("CellSize");
}

void BonusBeamComponent::onInitialize() {
    registerMessage<&BonusBeamComponent::removeHalves>(engine::SceneObjectPool::RESET_FOR_POOL_MESSAGE);
}

void BonusBeamComponent::reachTo(const GridSpaceComponent* from, const std::vector<const GridSpaceComponent*>& cells) {
    removeHalves();
    // A tile may explode on its way into its cell, and its line runs through the cell, not through where it flies.
    const stage::Vec2 start =
        from ? getOwner()->convertToNodeSpace(from->getOwner()->getWorldPosition()) : stage::Vec2{};
    std::map<int, float> reaches;
    for (const GridSpaceComponent* const cell : cells) {
        const stage::Vec2 offset = getOwner()->convertToNodeSpace(cell->getOwner()->getWorldPosition()) - start;
        const float distance = std::hypot(offset.x, offset.y);
        if (distance < 1.0f) continue;
        float& reach = reaches[directionOf(offset)];
        reach = std::max(reach, distance);
    }
    for (const auto& [direction, reach] : reaches) addHalf(start, direction, reach + pastTheLastMiddle(direction));
}

// A straight beam ends on the last cell's far edge. A slanted one crosses its last cell corner to corner, so it stops
// where its own corners meet that cell's two far edges: its end, as wide as the beam, then lies across the cell's far
// corner, half the beam's width short of it.
float BonusBeamComponent::pastTheLastMiddle(int direction) const {
    const float halfCell = mCellSize / 2;
    return isSlanted(direction) ? halfCell * std::numbers::sqrt2_v<float> - mHalfBeamWidth / 2 : halfCell;
}

void BonusBeamComponent::addHalf(stage::Vec2 start, int direction, float length) {
    engine::SceneObject* const half = engine::globals().getSceneFactory().createSceneObject(mHalfBeam);
    half->setPosition(start);
    half->setRotation(-DEGREES_PER_DIRECTION * static_cast<float>(direction));
    half->setScale(length / mHalfBeamLength, 1.0f);
    half->setZOrder(-1);
    getOwner()->addChild(half);
    mHalves.emplace_back(half);
}

void BonusBeamComponent::removeHalves() {
    for (const auto& half : std::exchange(mHalves, {})) half->removeFromParent();
}

}  // namespace game
