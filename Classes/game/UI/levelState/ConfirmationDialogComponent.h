#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"
#include "stage/input/Listeners.h"

namespace engine {
class LabelComponent;
class SpriteComponent;
}  // namespace engine

namespace game {

/// Asks a question with two answers, and reports the button that was pressed. The buttons close it by themselves.
class ConfirmationDialogComponent : public engine::SceneComponent {
public:
    /// Carries the key that stood in for the button, or code 0 after a tap.
    using Signal = engine::SignalDispatcher<stage::KeyCode>;

    void setLabelStrings(const std::string& title, const std::string& description, const std::string& buttonOne,
                         const std::string& buttonTwo);
    void setTitleLabelString(const std::string& text);
    void setDescriptionLabelString(const std::string& text);
    void setButtonOneLabelString(const std::string& text);
    void setButtonTwoLabelString(const std::string& text);
    void setLifeNumberString(const std::string& text);
    void setLooseLifeIconEnabled(bool enabled);

    const Signal& getButtonOnePressedSignal() const { return mButtonOne.pressedSignal; }
    const Signal& getButtonTwoPressedSignal() const { return mButtonTwo.pressedSignal; }
    const Signal& getClosedButtonPressedSignal() const { return mCloseButton.pressedSignal; }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onRemovedFromScene() override;

private:
    /// Joins the taps and the key of one object into one signal.
    struct Button : virtual engine::Liveness {
        void connect();
        void disconnect();
        void onTapped() { pressedSignal(stage::KeyCode{}); }
        void onKeyReleased(stage::KeyCode key) { pressedSignal(key); }

        engine::SceneObject* object = nullptr;
        Signal pressedSignal;
    };

    void setButtonOne(engine::SceneObject* object) { mButtonOne.object = object; }
    void setButtonTwo(engine::SceneObject* object) { mButtonTwo.object = object; }
    void setCloseButton(engine::SceneObject* object) { mCloseButton.object = object; }

    Button mButtonOne;
    Button mButtonTwo;
    Button mCloseButton;  ///< Its object is optional.
    engine::LabelComponent* mTitleLabel = nullptr;
    engine::LabelComponent* mSubTitleLabel = nullptr;
    engine::LabelComponent* mButtonOneLabel = nullptr;
    engine::LabelComponent* mButtonTwoLabel = nullptr;
    engine::LabelComponent* mLifeNumberLabel = nullptr;
    engine::SpriteComponent* mLooseLifeIcon = nullptr;
};

}  // namespace game
