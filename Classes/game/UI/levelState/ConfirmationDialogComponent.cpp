/*
 * Fills in the texts of a two-button dialog and passes taps and key releases on its buttons to
 * their `Button` members. The scene data supply the labels and button objects, after which
 * `onInitialize` connects the buttons, and removal from the scene disconnects them. The text
 * setters write straight to the labels, so they may be called only once those have been supplied.
 */
#include "game/UI/levelState/ConfirmationDialogComponent.h"

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/rendering/SpriteComponent.h"
#include "engine/components/touch/KeyboardComponent.h"
#include "engine/components/touch/TouchComponent.h"

namespace game {

namespace {

using Dialog = ConfirmationDialogComponent;

}  // namespace

REGISTER_SERIALIZED_TYPE(ConfirmationDialogComponent);

// Covers the four texts set together; the life number and the life icon have setters of their own
// and keep their state here.
void ConfirmationDialogComponent::setLabelStrings(const std::string& title, const std::string& description,
                                                  const std::string& buttonOne, const std::string& buttonTwo) {
    setTitleLabelString(title);
    setDescriptionLabelString(description);
    setButtonOneLabelString(buttonOne);
    setButtonTwoLabelString(buttonTwo);
}

void ConfirmationDialogComponent::setTitleLabelString(const std::string& text) { mTitleLabel->setString(text, true); }

void ConfirmationDialogComponent::setDescriptionLabelString(const std::string& text) {
    mSubTitleLabel->setString(text, true);
}

void ConfirmationDialogComponent::setButtonOneLabelString(const std::string& text) {
    mButtonOneLabel->setString(text, true);
}

void ConfirmationDialogComponent::setButtonTwoLabelString(const std::string& text) {
    mButtonTwoLabel->setString(text, true);
}

void ConfirmationDialogComponent::setLifeNumberString(const std::string& text) {
    mLifeNumberLabel->setString(text, true);
}

void ConfirmationDialogComponent::setLooseLifeIconEnabled(bool enabled) { mLooseLifeIcon->setEnabled(enabled); }

void ConfirmationDialogComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    // The buttons arrive through setters, whereas the labels and the icon below are registered
    // directly as fields.
    registerReadOnlyMember<&Dialog::setCloseButton>("CloseButton");
    registerReadOnlyMember<&Dialog::setButtonOne>("ButtonOne");
    registerReadOnlyMember<&Dialog::setButtonTwo>("ButtonTwo");
    registerMember<&Dialog::mTitleLabel>("TitleLabel");
    registerMember<&Dialog::mSubTitleLabel>("SubTitleLabel");
    registerMember<&Dialog::mButtonOneLabel>("ButtonOneLabel");
    registerMember<&Dialog::mButtonTwoLabel>("ButtonTwoLabel");
    registerMember<&Dialog::mLifeNumberLabel>("LifeNumberLabel");
    registerMember<&Dialog::mLooseLifeIcon>("LooseLifeIcon");
}

void ConfirmationDialogComponent::onInitialize() {
    // Only the two answer buttons are required. The close button may be absent, and `connect` and
    // `disconnect` then pass over it.
    ENGINE_ASSERT(mButtonOne.object, "Need button one");
    ENGINE_ASSERT(mButtonTwo.object, "Need button two");
    // The list holds pointers because the signals must be bound to the dialog's own members;
    // copies would be gone after the loop. The same addresses are needed again to disconnect.
    for (Button* button : {&mButtonOne, &mButtonTwo, &mCloseButton}) button->connect();
}

void ConfirmationDialogComponent::onRemovedFromScene() {
    for (Button* button : {&mButtonOne, &mButtonTwo, &mCloseButton}) button->disconnect();
}

// Touch and keyboard are looked up independently, so a button may answer to either, to both or to
// neither. A missing component is not reported.
void ConfirmationDialogComponent::Button::connect() {
    if (!object) return;
    if (auto* touch = object->getComponent<engine::TouchComponent>())
        touch->getTappedSignal().connect<&Button::onTapped>(this);
    if (auto* key = object->getComponent<engine::KeyboardComponent>()) {
        key->getKeyReleasedSignal().connect<&Button::onKeyReleased>(this);
    }
}

// Mirrors `connect` and looks the components up again, as no pointer to them is kept. A signal
// connected there needs its counterpart here, or it would go on holding this button's address
// after the dialog has left.
void ConfirmationDialogComponent::Button::disconnect() {
    if (!object) return;
    if (auto* touch = object->getComponent<engine::TouchComponent>())
        touch->getTappedSignal().disconnect<&Button::onTapped>(this);
    if (auto* key = object->getComponent<engine::KeyboardComponent>()) {
        key->getKeyReleasedSignal().disconnect<&Button::onKeyReleased>(this);
    }
}

}  // namespace game
