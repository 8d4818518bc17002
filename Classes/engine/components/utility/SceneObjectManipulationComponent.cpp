#include "engine/components/utility/SceneObjectManipulationComponent.h"

#include "engine/components/utility/GroupsComponent.h"
#include "stage/actions/Actions.h"

namespace engine {

using namespace stage::actions;

REGISTER_SERIALIZED_TYPE(SceneObjectManipulationComponent);

void SceneObjectManipulationComponent::onInitialize() {
    using Self = SceneObjectManipulationComponent;
    mStartPosition = getOwner()->getPosition();
    registerMessage<&Self::moveObjectTo>(MOVE_OBJECT_TO_MESSAGE);
    registerMessage<&Self::moveObjectBy>(MOVE_OBJECT_BY_MESSAGE);
    registerMessage<&Self::moveObjectRelative>(MOVE_OBJECT_RELATIVE_MESSAGE);
    registerMessage<&Self::rotateObjectTo>(ROTATE_OBJECT_TO_MESSAGE);
    registerMessage<&Self::rotateObjectBy>(ROTATE_OBJECT_BY_MESSAGE);
    registerMessage<&Self::resetPosition>(RESET_POSITION_MESSAGE);
    registerMessage<&Self::setObjectVisible>(SET_OBJECT_VISIBLE_MESSAGE);
    registerMessage<&Self::removeSelfOnlyIfInGroup>(REMOVE_SELF_ONLY_IF_IN_GROUP);
}

void SceneObjectManipulationComponent::moveObjectTo(float x, float y, float duration) {
    getOwner()->runAction(moveTo(duration, {x, y}));
}

void SceneObjectManipulationComponent::moveObjectBy(float dx, float dy, float duration) {
    getOwner()->runAction(moveBy(duration, {dx, dy}));
}

void SceneObjectManipulationComponent::moveObjectRelative(float dx, float dy, float duration) {
    moveObjectTo(mStartPosition.x + dx, mStartPosition.y + dy, duration);
}

void SceneObjectManipulationComponent::rotateObjectTo(float angle, float duration) {
    getOwner()->runAction(rotateTo(duration, angle));
}

void SceneObjectManipulationComponent::rotateObjectBy(float angle, float duration) {
    getOwner()->runAction(rotateBy(duration, angle));
}

void SceneObjectManipulationComponent::removeSelfOnlyIfInGroup(const std::string& group) {
    const auto* const groups = getOwner()->getComponent<GroupsComponent>();
    if (groups && groups->isInGroup(group)) getOwner()->removeSelf();
}

}  // namespace engine
