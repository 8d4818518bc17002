/*
 * Walks the node tree under a state's root and sorts its shown texts by where their middles lie
 * and how they are turned. The shorter readTexts asks the orientation manager for the angle and
 * hands over to the longer one. The wanted angle is brought to a quarter turn once, before the
 * walk, and readFrom does the same to each label's angle, so the two can be compared exactly.
 */
#include "support/Upright.h"

#include <cmath>
#include <numbers>

#include "engine/globals/Globals.h"
#include "engine/globals/orientationManager/OrientationManager.h"
#include "engine/scenesCore/SceneState.h"
#include "stage/scene/Director.h"
#include "stage/text/Label.h"

namespace support {
namespace {

constexpr float QUARTER = 90.0f;
constexpr float WHOLE_TURN = 360.0f;

bool isShown(const stage::Node& node) {
    for (const stage::Node* above = &node; above; above = above->getParent()) {
        if (!above->isVisible() || above->getOpacity() == 0) return false;
    }
    return true;
}

/// The nearest quarter turn, so that a text that leans a little counts as standing at that quarter.
float nearestQuarter(float degrees) {
    // 350 rounds to four quarters, 360, which the remainder brings to 0; the added turn takes -90
    // to 270.
    return std::fmod(std::round(degrees / QUARTER) * QUARTER + WHOLE_TURN, WHOLE_TURN);
}

void readFrom(const stage::Node& node, const stage::Rect& screen, float upright, TextAngles& angles) {
    if (const auto* const label = dynamic_cast<const stage::Label*>(&node);
        label && !label->getString().empty() && isShown(*label)) {
        const stage::Size size = label->getContentSize();
        if (screen.contains(label->convertToWorldSpace({size.width / 2, size.height / 2}))) {
            ++angles.read;
            if (const float angle = angleOnScreen(*label); nearestQuarter(angle) != upright) {
                angles.askew.push_back("\"" + label->getString() + "\" at " + std::to_string(static_cast<int>(angle)) +
                                       " degrees");
            }
        } else {
            angles.outside.push_back("\"" + label->getString() + "\"");
        }
    }
    // The walk goes on below hidden nodes too; isShown turns their labels away by looking up
    // through the parents.
    for (const auto& child : node.getChildren()) readFrom(*child, screen, upright, angles);
}

}  // namespace

float angleOnScreen(const stage::Node& node) {
    const stage::Vec2 across = node.convertToWorldSpace({1, 0}) - node.convertToWorldSpace({0, 0});
    // Content turned a quarter clockwise has its x axis pointing down, (0, -1), and the negated y
    // makes that 90.
    const float degrees = std::atan2(-across.y, across.x) * 180.0f / std::numbers::pi_v<float>;
    return std::fmod(std::round(degrees) + WHOLE_TURN, WHOLE_TURN);
}

TextAngles readTexts(const engine::SceneState& state) {
    return readTexts(state, engine::globals().getOrientationManager().getScreenRotationAngle());
}

TextAngles readTexts(const engine::SceneState& state, float upright) {
    TextAngles angles;
    if (!state.getRoot()) return angles;
    const stage::Rect screen{{}, stage::Director::getInstance().getVisibleSize()};
    readFrom(*state.getRoot(), screen, nearestQuarter(upright), angles);
    return angles;
}

}  // namespace support
