#pragma once

#include <string>

#include "stage/input/Listeners.h"
#include "stage/scene/Node.h"

namespace stage {

class EditBox;
class Label;

/// Hears what the player does in an edit box.
class EditBoxDelegate {
public:
    virtual void editBoxEditingDidBegin(EditBox* editBox) = 0;
    virtual void editBoxEditingDidEnd(EditBox* editBox) = 0;
    virtual void editBoxTextChanged(EditBox* editBox, const std::string& text) = 0;

    /// The return key was pressed; editing has just ended.
    virtual void editBoxReturn(EditBox* editBox) = 0;

protected:
    ~EditBoxDelegate() = default;
};

/// A text field, anchored at its centre. A tap begins editing; the return key (except in `InputMode::Any`, where it
/// starts a new line), the back key, a touch elsewhere or leaving the scene ends it.
class EditBox : public Node, private TextReceiver {
public:
    /// How typed text is treated. `Password` shows a star for each character.
    enum class InputFlag {
        Password = 0,
        Sensitive = 1,
        InitialCapsWord = 2,
        InitialCapsSentence = 3,
        InitialCapsAllCharacters = 4,
        LowercaseAllCharacters = 5,
    };
    /// Which characters are kept. Only `Any` has more than one line.
    enum class InputMode {
        Any = 0,
        EmailAddress = 1,
        Numeric = 2,
        PhoneNumber = 3,
        Url = 4,
        Decimal = 5,
        SingleLine = 6
    };
    /// What a phone's keyboard writes on its return key; a desktop keyboard has no such label.
    enum class KeyboardReturnType { Default = 0, Done = 1, Send = 2, Search = 3, Go = 4, Next = 5 };

    /// The background, which may be null, is stretched to the size.
    EditBox(Size size, Node* background);

    /// Its owner must clear it before going.
    void setDelegate(EditBoxDelegate* delegate) { mDelegate = delegate; }

    const std::string& getText() const { return mText; }

    /// Shown while the field is empty and not being edited.
    void setPlaceholder(std::string text);

    /// A system font, for the text and the placeholder. Both are white at first.
    void setFont(const std::string& name, float size);
    void setTextColor(Color3 color);
    void setPlaceholderColor(Color3 color);

    InputFlag getInputFlag() const { return mInputFlag; }
    void setInputFlag(InputFlag flag);
    InputMode getInputMode() const { return mInputMode; }
    void setInputMode(InputMode mode) { mInputMode = mode; }
    KeyboardReturnType getReturnType() const { return mReturnType; }
    void setReturnType(KeyboardReturnType type) { mReturnType = type; }

    bool isEditing() const { return mIsEditing; }

    void onExit() override;

private:
    void onTextTyped(std::string_view utf8) override;
    void onEditingKey(KeyCode key) override;
    void onTextFocusLost() override;

    bool onTouchBegan(const Touch& touch);
    bool isUnder(const Touch& touch) const;
    void beginEditing();
    void endEditing();
    std::string acceptTyped(std::string_view typed) const;
    std::string shown() const;
    void changeText(std::string text);
    void blinkCaret();
    void refresh();

    EditBoxDelegate* mDelegate = nullptr;
    Ref<Label> mLabel;
    std::string mText;
    std::string mPlaceholder;
    Color3 mTextColor = WHITE;
    Color3 mPlaceholderColor = WHITE;
    InputFlag mInputFlag = InputFlag::Sensitive;
    InputMode mInputMode = InputMode::SingleLine;
    KeyboardReturnType mReturnType = KeyboardReturnType::Default;
    bool mIsEditing = false;
    bool mIsCaretLit = false;
};

}  // namespace stage
