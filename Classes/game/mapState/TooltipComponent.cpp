#include "game/mapState/TooltipComponent.h"

#include <algorithm>

#include "engine/components/touch/Touchable.h"
#include "engine/components/ui/scroll/ScrollViewComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/TrackingVocabulary.h"
#include "game/mapState/TooltipTextboxComponent.h"
#include "stage/scene/Director.h"

namespace game {
namespace {

TooltipTextboxComponent& bubbleOf(const engine::SceneObject& textbox) {
    return textbox.requireComponent<TooltipTextboxComponent>("Tooltip textbox must have a TooltipTextboxComponent");
}

/// The view that scrolls the landmark, if one does.
const engine::ScrollViewComponent* scrollViewAround(const engine::SceneObject& landmark) {
    for (const stage::Node* node = landmark.getParent(); node != nullptr; node = node->getParent()) {
        const auto* const object = dynamic_cast<const engine::SceneObject*>(node);
        if (const auto* const view = object ? object->getComponent<engine::ScrollViewComponent>() : nullptr)
            return view;
    }
    return nullptr;
}

/// In front of everything else on the screen, its buttons included, as a popup lies.
constexpr int BUBBLE_Z_ORDER = 10000;
/// Between a bubble that the map has slid into the window and the window's edge.
constexpr float SCREEN_MARGIN = 16.0f;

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
    if (mTextbox) {
        placeTextbox();
    } else {
        createTextbox();
    }
    bubbleOf(*mTextbox).setActive(true);
    bringTextboxOnScreen();
    TooltipTextboxComponent::track(engine::tracking::BUTTON, engine::tracking::CLICK, mTrackName);
}

// On the screen's root, so that the bubble is drawn over the screen's own buttons, and its back key comes before
// theirs.
void TooltipComponent::createTextbox() {
    mTextbox = engine::globals().getSceneFactory().createSceneObject(mTextBoxPath);
    getSceneRoot()->addChild(mTextbox, BUBBLE_Z_ORDER);
    placeTextbox();

    TooltipTextboxComponent& bubble = bubbleOf(*mTextbox);
    bubble.setTitle(mTitle);
    bubble.setDescription(mDescription);
    bubble.setTextBoxPositioning(getOwner()->getParent()->convertToWorldSpace(getOwner()->getPosition()),
                                 mTextBoxOffsetX, mTextBoxOffsetY);
    bubble.getBackgroundTappedSignal().connect<&TooltipComponent::removeTextbox>(this);
    bubble.setTaxonomyName(mTrackName);
    // Off the map, the bubble would stay where it opened while a drag moves its landmark away.
    if (const auto* const view = scrollViewAround(*getOwner())) {
        view->getScrollViewDidScrollSignal().connect<&TooltipComponent::placeTextbox>(this);
    }
}

// Where the button's parent lies now, as the button's sibling would: the map may have scrolled since the last tap.
void TooltipComponent::placeTextbox() const {
    if (!mTextbox) return;
    const stage::Vec2 origin = getOwner()->getParent()->convertToWorldSpace({});
    mTextbox->setPosition(mTextbox->getParent()->convertToNodeSpace(origin));
}

// A landmark near an edge of the window would open its bubble partly off it, so the map slides until the bubble is
// whole, as far as the map goes; the bubble rides along.
void TooltipComponent::bringTextboxOnScreen() const {
    const engine::ScrollViewComponent* const view = scrollViewAround(*getOwner());
    if (!view) return;
    const stage::Rect box = bubbleOf(*mTextbox).getOpenBoxBounds();
    const stage::Size screen = stage::Director::getInstance().getVisibleSize();
    float rise = 0.0f;
    if (box.minY() < 0.0f) {
        rise = SCREEN_MARGIN - box.minY();
    } else if (box.maxY() > screen.height) {
        rise = screen.height - SCREEN_MARGIN - box.maxY();
    }
    if (rise == 0.0f) return;

    RotatableScrollView& scroller = *view->getScrollView();
    const float along = (scroller.convertToNodeSpace({0.0f, rise}) - scroller.convertToNodeSpace({})).y;
    stage::Vec2 offset = scroller.getContentOffset();
    offset.y = std::clamp(offset.y + along, scroller.minContainerOffset().y, scroller.maxContainerOffset().y);
    if (offset != scroller.getContentOffset()) scroller.setContentOffset(offset, true);
}

void TooltipComponent::removeTextbox() {
    mCanOpen = true;
    if (!mTextbox) return;
    mTextbox->requireComponent<TooltipTextboxComponent>("Text box must have a TooltipTextboxComponent")
        .setActive(false);
}

}  // namespace game
