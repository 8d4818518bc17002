#include "engine/components/utility/SceneObjectSpawnerComponent.h"

#include "engine/components/layout/LayerManagerComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "stage/scene/Director.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(SceneObjectSpawnerComponent);

void SceneObjectSpawnerComponent::onInitialize() {
    using Self = SceneObjectSpawnerComponent;
    registerMessage<&Self::spawn>(SPAWN_MESSAGE);
    registerMessage<&Self::setParentToOwner>(SET_PARENT_TO_OWNER_MESSAGE);
    registerMessage<&Self::setParentToRoot>(SET_PARENT_TO_ROOT_MESSAGE);
    registerMessage<&Self::setParentToLayer>(SET_PARENT_TO_LAYER_MESSAGE);
    registerMessage<&Self::setPositionAbsolute>(SET_POSITION_ABSOLUTE_MESSAGE);
    registerMessage<&Self::setPositionRelative>(SET_POSITION_RELATIVE_MESSAGE);
    registerMessage<&Self::setPositionPercentage>(SET_POSITION_PERCENTAGE_MESSAGE);
    registerMessage<&Self::setRotation>(SET_ROTATION_MESSAGE);
    registerMessage<&Self::setScale>(SET_SCALE_MESSAGE);
    registerMessage<&Self::setZOrder>(SET_Z_ORDER_MESSAGE);
}

void SceneObjectSpawnerComponent::spawn(const std::string& sceneName) {
    SceneObject* const object = globals().getSceneFactory().createSceneObject(sceneName);
    stage::Node* const parent = findParent();
    ENGINE_ASSERT(parent != nullptr, "Couldn't find Parent for spawned object");

    parent->addChild(object, mZOrder);
    object->setPosition(positionIn(*parent));
    object->setScale(mScale.x, mScale.y);
    if (mRotation) object->setRotation(*mRotation);
}

void SceneObjectSpawnerComponent::setParentToLayer(const std::string& layerName) {
    mParentType = ParentType::Layer;
    mLayerName = layerName;
}

void SceneObjectSpawnerComponent::setPositionAbsolute(float x, float y) {
    mIsPositionAbsolute = true;
    mPosition = {x, y};
}

void SceneObjectSpawnerComponent::setPositionRelative(float x, float y) {
    mIsPositionAbsolute = false;
    mPosition = {x, y};
}

void SceneObjectSpawnerComponent::setPositionPercentage(float x, float y) {
    const stage::Size screen = stage::Director::getInstance().getVisibleSize();
    setPositionAbsolute(screen.width * x, screen.height * y);
}

stage::Node* SceneObjectSpawnerComponent::findParent() const {
    if (mParentType == ParentType::Owner) return getOwner();
    if (mParentType == ParentType::Root) return getSceneRoot();
    return requireRootComponent<LayerManagerComponent>("Can't use Layer parent type if there is no layer manager")
        .getLayer(mLayerName);
}

stage::Vec2 SceneObjectSpawnerComponent::positionIn(const stage::Node& parent) const {
    if (mIsPositionAbsolute) return parent.convertToNodeSpace(mPosition);
    if (mParentType == ParentType::Layer) return getOwner()->getWorldPosition() - parent.getWorldPosition() + mPosition;
    return mPosition;
}

}  // namespace engine
