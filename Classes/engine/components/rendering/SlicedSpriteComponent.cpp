/*
 * Wraps a nine-slice sprite as a rendering component; the sprite exists from construction on, so
 * the setters can use it before the component is initialized.
 */
#include "engine/components/rendering/SlicedSpriteComponent.h"

#include "engine/utilities/FileUtilities.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(SlicedSpriteComponent);

SlicedSpriteComponent::SlicedSpriteComponent()
    : mSlicedSprite(stage::makeRef<stage::NineSliceSprite>("res/art/whiteSquare.png")) {}

SlicedSpriteComponent::SlicedSpriteComponent(stage::NineSliceSprite* slicedSprite) : mSlicedSprite(slicedSprite) {}

void SlicedSpriteComponent::onRegisterSerializedMembers() {
    RenderingComponent::onRegisterSerializedMembers();
    // Texture and size go through setters because their values live in the sprite, not in fields
    // of the component.
    registerReadOnlyMember<&SlicedSpriteComponent::setTexture>("Texture");
    registerReadOnlyMember<&SlicedSpriteComponent::setSize>("Size");
    registerTintMembers();
    registerAnchorMember();
}

void SlicedSpriteComponent::setTexture(const std::string& name) {
    mSlicedSprite->setImage(FileUtilities::getWritablePathIfExists(name));
}

}  // namespace engine
