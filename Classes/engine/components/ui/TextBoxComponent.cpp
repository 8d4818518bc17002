/*
 * Wraps an edit box that is built once from the serialized size and placeholder and hangs on the
 * owner only while the component is enabled. The component is the box's delegate and passes its
 * callbacks on as signals.
 */
#include "engine/components/ui/TextBoxComponent.h"

#include "stage/scene/NineSliceSprite.h"

namespace engine {

namespace {

constexpr char FONT_NAME[] = "Arial";
constexpr float FONT_SIZE = 30.0f;

}  // namespace

REGISTER_SERIALIZED_TYPE(TextBoxComponent);

TextBoxComponent::~TextBoxComponent() {
    // The box is reference counted and may outlive this component, so it must not keep a pointer
    // to it.
    if (mEditBox) mEditBox->setDelegate(nullptr);
}

void TextBoxComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&TextBoxComponent::mWidth>("Width");
    registerMember<&TextBoxComponent::mHeight>("Height");
    registerMember<&TextBoxComponent::mPlaceholderText>("PlaceholderText");
}

void TextBoxComponent::onInitialize() {
    mEditBox = stage::makeRef<stage::EditBox>(stage::Size{mWidth, mHeight}, stage::make<stage::NineSliceSprite>());
    mEditBox->setPlaceholder(mPlaceholderText);
    mEditBox->setPlaceholderColor(stage::WHITE);
    mEditBox->setInputFlag(stage::EditBox::InputFlag::Sensitive);
    mEditBox->setInputMode(stage::EditBox::InputMode::SingleLine);
    mEditBox->setFont(FONT_NAME, FONT_SIZE);
    mEditBox->setReturnType(stage::EditBox::KeyboardReturnType::Done);
    mEditBox->setDelegate(this);
    placeEditBox();
}

void TextBoxComponent::onEnabled() {
    if (mEditBox) getOwner()->addChild(mEditBox);
}

void TextBoxComponent::onDisabled() {
    // mEditBox still holds a reference, so the same box can be added again in onEnabled.
    if (mEditBox) mEditBox->removeFromParent();
}

void TextBoxComponent::editBoxEditingDidBegin(stage::EditBox*) {
    placeEditBox();
    mEditingBeganSignal(this);
}

}  // namespace engine
