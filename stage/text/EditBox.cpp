#include "stage/text/EditBox.h"

#include "stage/core/Utf8.h"
#include "stage/input/InputDispatcher.h"
#include "stage/scene/Director.h"
#include "stage/text/Label.h"

namespace stage {
namespace {

constexpr float MARGIN = 8;
constexpr float BLINK_SECONDS = 0.5f;
constexpr const char* BLINK_TIMER = "caret";
constexpr const char* CARET = "|";

InputDispatcher& input() { return Director::getInstance().getInput(); }

bool isControl(char byte) { return static_cast<unsigned char>(byte) < ' '; }

}  // namespace

EditBox::EditBox(Size size, Node* background) : mLabel(makeRef<Label>()) {
    Node::setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);

    if (background) {
        background->setAnchorPoint({});
        background->setContentSize(size);
        addChild(background, -1);
    }
    mLabel->setAnchorPoint({0, 0.5f});
    mLabel->setPosition(MARGIN, size.height / 2);
    addChild(mLabel, 0);

    const auto listener = makeRef<TouchListener>();
    listener->onBegan = [this](Touch* touch) { return onTouchBegan(*touch); };
    listener->onEnded = [this](Touch* touch) {
        if (isUnder(*touch)) beginEditing();
    };
    addListener(listener);
}

void EditBox::setPlaceholder(std::string text) {
    mPlaceholder = std::move(text);
    refresh();
}

void EditBox::setFont(const std::string& name, float size) {
    mLabel->setSystemFont(name, size);
    refresh();
}

void EditBox::setTextColor(Color3 color) {
    mTextColor = color;
    refresh();
}

void EditBox::setPlaceholderColor(Color3 color) {
    mPlaceholderColor = color;
    refresh();
}

void EditBox::onExit() {
    Node::onExit();
    endEditing();
}

void EditBox::onTextTyped(std::string_view utf8) {
    std::string typed(utf8);
    std::erase_if(typed, isControl);
    changeText(mText + typed);
}

void EditBox::onEditingKey(KeyCode key) {
    if (key == KeyCode::Backspace) {
        std::string shorter = mText;
        utf8::removeLast(shorter);
        changeText(std::move(shorter));
        return;
    }
    endEditing();
    if (key == KeyCode::Enter && mDelegate) mDelegate->editBoxReturn(this);
}

void EditBox::onTextFocusLost() {
    mIsEditing = false;
    unschedule(BLINK_TIMER);
    refresh();
    if (mDelegate) mDelegate->editBoxEditingDidEnd(this);
}

bool EditBox::onTouchBegan(const Touch& touch) {
    if (isUnder(touch)) return true;
    endEditing();
    return false;
}

bool EditBox::isUnder(const Touch& touch) const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return Rect{{}, getContentSize()}.contains(convertToNodeSpace(touch.getLocation()));
}

void EditBox::beginEditing() {
    if (mIsEditing) return;
    input().setTextFocus(this);
    mIsEditing = mIsCaretLit = true;
    schedule(
        BLINK_TIMER, [this](float) { blinkCaret(); }, BLINK_SECONDS);
    refresh();
    if (mDelegate) mDelegate->editBoxEditingDidBegin(this);
}

void EditBox::endEditing() {
    if (mIsEditing) input().setTextFocus(nullptr);
}

void EditBox::changeText(std::string text) {
    if (text == mText) return;
    mText = std::move(text);
    mIsCaretLit = true;
    refresh();
    if (mDelegate) mDelegate->editBoxTextChanged(this, mText);
}

void EditBox::blinkCaret() {
    mIsCaretLit = !mIsCaretLit;
    refresh();
}

void EditBox::refresh() {
    if (mText.empty() && !mIsEditing) {
        mLabel->setTextColor(withAlpha(mPlaceholderColor));
        mLabel->setString(mPlaceholder);
        return;
    }

    // A long text shows its end, where the typing goes on. Room is kept for the caret, so its blinking shifts nothing.
    std::string_view shown = mText;
    mLabel->setString(std::string(shown) + CARET);
    while (!shown.empty() && mLabel->getContentSize().width > getContentSize().width - 2 * MARGIN) {
        utf8::takeFirst(shown);
        mLabel->setString(std::string(shown) + CARET);
    }
    if (!mIsEditing || !mIsCaretLit) mLabel->setString(std::string(shown));
    mLabel->setTextColor(withAlpha(mTextColor));
}

}  // namespace stage
