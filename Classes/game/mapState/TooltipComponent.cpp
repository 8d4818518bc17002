#include "game/mapState/TooltipComponent.h"

#include "engine/components/touch/Touchable.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/TrackingVocabulary.h"
#include "game/mapState/TooltipTextboxComponent.h"

namespace game {
namespace {

TooltipTextboxComponent& bubbleOf(const engine::SceneObject& textbox) {
    return textbox.requireComponent<TooltipTextboxComponent>("Tooltip textbox must have a TooltipTextboxComponent");
}

}  // namespace

REGISTER_SERIALIZED_TYPE(TooltipComponent);

void TooltipComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&TooltipComponent::mTextBoxPath>("TextBoxPath");
    registerMember<&TooltipComponent::mTitle>("Title");
    registerMember<&TooltipComponent::mDescription>("Description");
    registerMember<&TooltipComponent::mTrackName>("TrackName");
    registerMember<&TooltipComponent::mTextBoxOffsetX>("TextBoxOffsetX");
    registerMember<&TooltipComponent::mTextBoxOffsetY>("TextBoxOffsetY");
}

void TooltipComponent::onInitialize() {
    engine::tapsOn(getOwner(), "Button must have a TouchComponent").connect<&TooltipComponent::onButtonTapped>(this);
}

void TooltipComponent::onButtonTapped() {
    if (!std::exchange(mCanOpen, false)) return;
    if (!mTextbox) createTextbox();
    bubbleOf(*mTextbox).setActive(true);
    TooltipTextboxComponent::track(engine::tracking::BUTTON, engine::tracking::CLICK, mTrackName);
}

void TooltipComponent::createTextbox() {
    stage::Node* const parent = getOwner()->getParent();
    mTextbox = engine::globals().getSceneFactory().createSceneObject(mTextBoxPath);
    parent->addChild(mTextbox);

    TooltipTextboxComponent& bubble = bubbleOf(*mTextbox);
    bubble.setTitle(mTitle);
    bubble.setDescription(mDescription);
    bubble.setTextBoxPositioning(parent->convertToWorldSpace(getOwner()->getPosition()), mTextBoxOffsetX,
                                 mTextBoxOffsetY);
    bubble.getBackgroundTappedSignal().connect<&TooltipComponent::removeTextbox>(this);
    bubble.setTaxonomyName(mTrackName);
}

void TooltipComponent::removeTextbox() {
    mCanOpen = true;
    if (!mTextbox) return;
    mTextbox->requireComponent<TooltipTextboxComponent>("Text box must have a TooltipTextboxComponent")
        .setActive(false);
}

}  // namespace game
