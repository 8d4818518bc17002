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

/// A field for one line of plain, unmasked text, anchored at its centre. A tap begins editing; the return key, the back
/// key, a touch elsewhere or leaving the scene ends it.
class EditBox : public Node, private TextReceiver {
public:
    /// The background, which may be null, is stretched to the size.
    EditBox(Size size, Node* background);

    /// Its owner must clear it before going.
    void setDelegate(EditBoxDelegate* delegate) { mDelegate = delegate; }

    const std::string& getText() const { return mText; }

    /// Shown while the field is empty and not being edited.
    const std::string& getPlaceholder() const { return mPlaceholder; }
    void setPlaceholder(std::string text);

    /// A system font, for the text and the placeholder. Both are white at first.
    void setFont(const std::string& name, float size);
    void setTextColor(Color3 color);
    void setPlaceholderColor(Color3 color);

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
    void changeText(std::string text);
    void blinkCaret();
    void refresh();

    EditBoxDelegate* mDelegate = nullptr;
    Ref<Label> mLabel;
    std::string mText;
    std::string mPlaceholder;
    Color3 mTextColor = WHITE;
    Color3 mPlaceholderColor = WHITE;
    bool mIsEditing = false;
    bool mIsCaretLit = false;
};

}  // namespace stage
