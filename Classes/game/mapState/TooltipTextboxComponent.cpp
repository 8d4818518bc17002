/*
 * Runs a bubble of text through opening, open and closing. setActive shows it with touch off and
 * plays the open triggers; when these finish, onTriggersFinished turns touch on. A tap on the
 * background or the back key then plays the close triggers, and their end fires the signal on
 * which TooltipComponent calls setActive(false). The touch state of the background thus tells for
 * both kinds of input whether the bubble may be closed.
 */
#include "game/mapState/TooltipTextboxComponent.h"

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/rendering/RenderingComponent.h"
#include "engine/components/touch/KeyboardComponent.h"
#include "engine/components/touch/Touchable.h"
#include "engine/globals/Globals.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/assetManager/AssetManager.h"

namespace game {
namespace {

using engine::TouchComponent;
namespace tracking = engine::tracking;

// Passed to trigger and handed back to onTriggersFinished, which tells by it whether the opening
// or the closing has ended.
enum TriggerList { OPEN_LIST = 1, CLOSE_LIST = 2 };

constexpr char CONTENT_VERSION_PREFIX[] = "contentversion";
constexpr char UNTOUCHABLE_BACKGROUND[] = "Transparent background must have a TouchComponent";

}  // namespace

REGISTER_SERIALIZED_TYPE(TooltipTextboxComponent);

void TooltipTextboxComponent::track(const char* element, const char* action, const std::string& landmark) {
    engine::globals().getTrackManager().logCount(
        tracking::FLOWS, tracking::LANDMARK_TOOLTIP, element, action, landmark, "", tracking::ONE,
        CONTENT_VERSION_PREFIX + engine::globals().getAssetManager().getContentVersion());
}

void TooltipTextboxComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&TooltipTextboxComponent::mTitleLabel>("TitleLabel");
    registerMember<&TooltipTextboxComponent::mDescriptionLabel>("DescriptionLabel");
    registerMember<&TooltipTextboxComponent::mTriangle>("Triangle");
    registerMember<&TooltipTextboxComponent::mBox>("Box");
    registerMember<&TooltipTextboxComponent::mTransparentBackground>("TransparentBackground");
    registerMember<&TooltipTextboxComponent::mOpenTriggers>("OpenTriggers");
    registerMember<&TooltipTextboxComponent::mCloseTriggers>("CloseTriggers");
    registerMember<&TooltipTextboxComponent::mButtonDistance>("ButtonDistance");
    registerMember<&TooltipTextboxComponent::mShrinkAndWrapTitle>("ShrinkAndWrapTitle");
}

void TooltipTextboxComponent::onAddedToScene() {
    engine::tapsOn(mTransparentBackground, UNTOUCHABLE_BACKGROUND)
        .connect<&TooltipTextboxComponent::onBackgroundTapped>(this);
    if (const auto* const keyboard = getKeyboard())
        keyboard->getKeyReleasedSignal().connect<&TooltipTextboxComponent::onBackKey>(this);
}

// Mirrors onAddedToScene, so that entering the scene again doesn't leave two connections for one
// tap or key.
void TooltipTextboxComponent::onRemovedFromScene() {
    engine::tapsOn(mTransparentBackground, UNTOUCHABLE_BACKGROUND)
        .disconnect<&TooltipTextboxComponent::onBackgroundTapped>(this);
    if (const auto* const keyboard = getKeyboard())
        keyboard->getKeyReleasedSignal().disconnect<&TooltipTextboxComponent::onBackKey>(this);
}

engine::KeyboardComponent* TooltipTextboxComponent::getKeyboard() const {
    // The keyboard component is optional; callers check for null, and without one the bubble
    // closes by taps alone.
    return getOwner()->getComponent<engine::KeyboardComponent>();
}

void TooltipTextboxComponent::setTitle(const std::string& text) { mTitleLabel->setString(text, mShrinkAndWrapTitle); }

void TooltipTextboxComponent::setDescription(const std::string& text) { mDescriptionLabel->setString(text, true); }

void TooltipTextboxComponent::setTextBoxPositioning(stage::Vec2 worldPoint, float offsetX, float offsetY) {
    // Converted into the space of the triangle's parent, but its height is used for the box too,
    // so both need the same vertical frame. With a point at (200, 500), a distance of 30 and
    // offsets 10 and 5, the triangle goes to x = 210 and the box to y = 465.
    const stage::Vec2 point = mTriangle->getParent()->convertToNodeSpace(worldPoint);
    mTriangle->setPositionX(point.x + offsetX);
    mBox->setPositionY(point.y - mButtonDistance - offsetY);
}

void TooltipTextboxComponent::setActive(bool active) {
    getOwner()->setVisible(active);
    // Off in both directions. It precedes the open triggers because their end turns touch on
    // again, which this call must not undo.
    setTouchable(false);
    // It lies in front of the map's own buttons, so its key comes before theirs while it listens.
    if (auto* const keyboard = getKeyboard()) keyboard->setEnabled(active);
    if (active) trigger(mOpenTriggers, OPEN_LIST);
    if (!mTaxonomyName.empty()) track(tracking::TEXT_BUBBLE, active ? tracking::VIEW : tracking::CLOSE, mTaxonomyName);
}

stage::Rect TooltipTextboxComponent::getOpenBoxBounds() const {
    const auto* const look = mBox->getComponentDynamic<engine::RenderingComponent>();
    // Without a rendering component the shape is empty, and the result shrinks to the position of
    // the box.
    const stage::Rect shape = look ? look->getContentRoot()->getBoundingBox() : stage::Rect{};
    const stage::Node& parent = *mBox->getParent();
    const stage::Vec2 origin = mBox->getPosition();
    // Only the position of the box is added to its shape, not its current scale. A box at (100,
    // 200) whose shape starts at (-50, -40) and measures 100 by 80 spans (50, 160) to (150, 240)
    // in its parent, and these corners are then taken to world space.
    return stage::Rect::spanning(parent.convertToWorldSpace(origin + shape.origin),
                                 parent.convertToWorldSpace(origin + stage::Vec2{shape.maxX(), shape.maxY()}));
}

void TooltipTextboxComponent::onBackgroundTapped() {
    // Done before the triggers start, so a second tap or the back key can't start the closing
    // again while it plays.
    engine::setTouchable(mTransparentBackground, false);
    trigger(mCloseTriggers, CLOSE_LIST);
}

// While the bubble opens or closes, the key is taken and does nothing, as a tap would.
void TooltipTextboxComponent::onBackKey() {
    if (mTransparentBackground->requireComponent<TouchComponent>(UNTOUCHABLE_BACKGROUND).isEnabled()) {
        onBackgroundTapped();
    }
}

void TooltipTextboxComponent::onTriggersFinished(int listId) {
    if (listId == OPEN_LIST) setTouchable(true);
    // The bubble is still visible at this point; the listener has to call setActive(false) to hide
    // it.
    if (listId == CLOSE_LIST) mBackgroundTappedSignal();
}

void TooltipTextboxComponent::setTouchable(bool touchable) const {
    mTransparentBackground->requireComponent<TouchComponent>(UNTOUCHABLE_BACKGROUND).setEnabled(touchable);
    mBox->requireComponent<TouchComponent>("Box must have a TouchComponent").setEnabled(touchable);
}

}  // namespace game
