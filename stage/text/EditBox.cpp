/*
 * Lets the user type into a label, with a placeholder, a blinking caret and optional masking. A
 * touch that ends on the box takes the text focus; typed text is filtered by acceptTyped, keys go
 * to onEditingKey, and both change the text through changeText, which redraws and tells the
 * delegate. endEditing only gives the focus up, and onTextFocusLost does the actual closing. The
 * label's string is set in refresh alone, so a change of look has to end there.
 */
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

constexpr char PASSWORD_CHARACTER = '*';

// The cast matters where char is signed: bytes of characters beyond ASCII would be negative and
// count as control bytes.
bool isControl(char byte) { return static_cast<unsigned char>(byte) < ' '; }

bool isAsciiLetter(char byte) { return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z'); }
bool isDigit(char byte) { return byte >= '0' && byte <= '9'; }
char upper(char byte) { return byte >= 'a' && byte <= 'z' ? static_cast<char>(byte - 'a' + 'A') : byte; }
char lower(char byte) { return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte; }

/// Whether a letter typed after `before` begins a word or a sentence.
bool beginsWord(std::string_view before) { return before.empty() || before.back() == ' ' || before.back() == '\n'; }
// Looks past trailing spaces and line breaks: "Hi. " and an empty text begin a sentence, "Hi, "
// does not.
bool beginsSentence(std::string_view before) {
    const std::size_t last = before.find_last_not_of(" \n");
    return last == std::string_view::npos || std::string_view(".!?").find(before[last]) != std::string_view::npos;
}

bool isAllowed(EditBox::InputMode mode, char byte, std::string_view before) {
    using Mode = EditBox::InputMode;
    switch (mode) {
        case Mode::Numeric:
            return isDigit(byte);
        case Mode::Decimal:
            return isDigit(byte) || (byte == '.' && before.find('.') == std::string_view::npos);
        case Mode::PhoneNumber:
            return isDigit(byte) || std::string_view("+-() ").find(byte) != std::string_view::npos;
        case Mode::EmailAddress:
        case Mode::Url:
            return byte != ' ';
        case Mode::Any:
        case Mode::SingleLine:
            return true;
    }
    return true;
}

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
    // The finger must also lift over the box, so a touch that slides off starts nothing.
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
    // A box that has left the scene must not keep the text focus.
    endEditing();
}

void EditBox::setInputFlag(InputFlag flag) {
    mInputFlag = flag;
    refresh();
}

void EditBox::onTextTyped(std::string_view utf8) { changeText(mText + acceptTyped(utf8)); }

// Judges each byte against the old text plus what was just accepted, so the rules see the full
// context: with InitialCapsWord, "ab cd" typed into an empty box becomes "Ab Cd". Gives only the
// new part.
std::string EditBox::acceptTyped(std::string_view typed) const {
    std::string text = mText;
    for (char byte : typed) {
        // Line breaks are control bytes and are dropped here; onEditingKey adds them instead.
        if (isControl(byte) || !isAllowed(mInputMode, byte, text)) continue;
        // Bytes of multi-byte UTF-8 characters are never ASCII letters, so their case is left
        // alone.
        if (isAsciiLetter(byte)) {
            switch (mInputFlag) {
                case InputFlag::InitialCapsAllCharacters:
                    byte = upper(byte);
                    break;
                case InputFlag::LowercaseAllCharacters:
                    byte = lower(byte);
                    break;
                case InputFlag::InitialCapsWord:
                    if (beginsWord(text)) byte = upper(byte);
                    break;
                case InputFlag::InitialCapsSentence:
                    if (beginsSentence(text)) byte = upper(byte);
                    break;
                case InputFlag::Password:
                case InputFlag::Sensitive:
                    break;
            }
        }
        text += byte;
    }
    return text.substr(mText.size());
}

std::string EditBox::shown() const {
    if (mInputFlag != InputFlag::Password) return mText;
    std::string_view rest = mText;
    std::string stars;
    // Takes whole characters, so a two-byte letter gives one star.
    while (!rest.empty()) {
        utf8::takeFirst(rest);
        stars += PASSWORD_CHARACTER;
    }
    return stars;
}

void EditBox::onEditingKey(KeyCode key) {
    if (key == KeyCode::Backspace) {
        std::string shorter = mText;
        utf8::removeLast(shorter);
        changeText(std::move(shorter));
        return;
    }
    // Only this mode takes line breaks; in the others Enter closes the box and then reaches the
    // delegate.
    if (key == KeyCode::Enter && mInputMode == InputMode::Any) {
        changeText(mText + "\n");
        return;
    }
    endEditing();
    if (key == KeyCode::Enter && mDelegate) mDelegate->editBoxReturn(this);
}

void EditBox::onTextFocusLost() {
    mIsEditing = false;
    unschedule(BLINK_TIMER);
    refresh();
    // Comes last, so the delegate finds the box already closed.
    if (mDelegate) mDelegate->editBoxEditingDidEnd(this);
}

// Claims touches on the box. A touch elsewhere ends editing and is not claimed.
bool EditBox::onTouchBegan(const Touch& touch) {
    if (isUnder(touch)) return true;
    endEditing();
    return false;
}

// A hidden ancestor hides the box too, so the whole chain of parents is checked first.
bool EditBox::isUnder(const Touch& touch) const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return Rect{{}, getContentSize()}.contains(convertToNodeSpace(touch.getLocation()));
}

void EditBox::beginEditing() {
    // A second tap must not restart the blinking or tell the delegate again.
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
    // Keeps the caret visible right after a change, whatever the blink had reached.
    mIsCaretLit = true;
    refresh();
    if (mDelegate) mDelegate->editBoxTextChanged(this, mText);
}

void EditBox::blinkCaret() {
    mIsCaretLit = !mIsCaretLit;
    refresh();
}

void EditBox::refresh() {
    // While editing, an empty text shows the caret instead of the placeholder.
    if (mText.empty() && !mIsEditing) {
        mLabel->setTextColor(withAlpha(mPlaceholderColor));
        mLabel->setString(mPlaceholder);
        return;
    }

    // A long text shows its end, where the typing goes on. Room is kept for the caret, so its blinking shifts nothing.
    const std::string whole = shown();
    std::string_view visible = whole;
    mLabel->setString(std::string(visible) + CARET);
    // Drops characters from the front until text and caret fit: a box 200 wide leaves 184. The
    // test for emptiness ends the loop when even the caret is too wide.
    while (!visible.empty() && mLabel->getContentSize().width > getContentSize().width - 2 * MARGIN) {
        utf8::takeFirst(visible);
        mLabel->setString(std::string(visible) + CARET);
    }
    // The width was measured with the caret, which is taken off again only now.
    if (!mIsEditing || !mIsCaretLit) mLabel->setString(std::string(visible));
    mLabel->setTextColor(withAlpha(mTextColor));
}

}  // namespace stage
