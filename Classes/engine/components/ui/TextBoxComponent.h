/*
 * Offers a text field whose editing events are sent out as signals. The delegate callbacks are
 * private and fire a signal that carries the component, not the text, so a listener reads the
 * current text through getText.
 */
#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"
#include "stage/text/EditBox.h"

namespace engine {

/// Puts a field for one line of white text on its owner, reaching to the right from the owner's origin.
class TextBoxComponent : public SceneComponent, private stage::EditBoxDelegate {
public:
    using Signal = SignalDispatcher<TextBoxComponent*>;

    ~TextBoxComponent() override;

    // Gives an empty string as long as onInitialize has not made the box.
    std::string getText() const { return mEditBox ? mEditBox->getText() : std::string(); }
    /// Null before initialization.
    stage::EditBox* getEditBox() const { return mEditBox; }

    const Signal& getEditingBeganSignal() const { return mEditingBeganSignal; }
    const Signal& getEditingEndedSignal() const { return mEditingEndedSignal; }
    const Signal& getTextChangedSignal() const { return mTextChangedSignal; }
    const Signal& getEditingReturnedSignal() const { return mEditingReturnedSignal; }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void editBoxEditingDidBegin(stage::EditBox*) override;
    void editBoxEditingDidEnd(stage::EditBox*) override { mEditingEndedSignal(this); }
    void editBoxTextChanged(stage::EditBox*, const std::string&) override { mTextChangedSignal(this); }
    void editBoxReturn(stage::EditBox*) override { mEditingReturnedSignal(this); }

    // Half the width puts the left edge at the owner's origin: at a width of 300 the centre is at
    // 150 and the box spans 0 to 300. The box must exist.
    void placeEditBox() { mEditBox->setPosition(mWidth / 2, 0.0f); }

    std::string mPlaceholderText = "Default";
    // The size is given to the box once, in onInitialize. Changing the width later shifts the box
    // when editing next begins, but does not resize it.
    float mWidth = 300.0f;
    float mHeight = 100.0f;

    stage::Ref<stage::EditBox> mEditBox;
    Signal mEditingBeganSignal;
    Signal mEditingEndedSignal;
    Signal mTextChangedSignal;
    Signal mEditingReturnedSignal;
};

}  // namespace engine
