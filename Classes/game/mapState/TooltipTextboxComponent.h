#pragma once

#include <string>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace engine {
class KeyboardComponent;
class LabelComponent;
}  // namespace engine

namespace game {

/// A landmark's bubble of text, which a tap anywhere else, or the back key of a keyboard component on it, closes. It
/// takes no touch while it opens or closes; its keyboard component listens while it is open, before the map's.
class TooltipTextboxComponent : public engine::BaseTriggerComponent {
public:
    /// Logs an event of a landmark's button or bubble.
    static void track(const char* element, const char* action, const std::string& landmark);

    void setTitle(const std::string& text);
    void setDescription(const std::string& text);

    /// Hangs the box below the point and slides the triangle under it. The offsets go right and down.
    void setTextBoxPositioning(stage::Vec2 worldPoint, float offsetX = 0.0f, float offsetY = 0.0f);

    /// Without one, the bubble tracks nothing.
    void setTaxonomyName(std::string name) { mTaxonomyName = std::move(name); }

    void setActive(bool active);

    /// Where the box lies in the world once it has opened, at its full size, whatever its animation shows now.
    stage::Rect getOpenBoxBounds() const;

    /// Fires once the closing has played.
    const engine::SignalDispatcher<>& getBackgroundTappedSignal() const { return mBackgroundTappedSignal; }

protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;
    void onTriggersFinished(int listId) override;

private:
    void onBackgroundTapped();
    void onBackKey();
    engine::KeyboardComponent* getKeyboard() const;
    void setTouchable(bool touchable) const;

    engine::LabelComponent* mTitleLabel = nullptr;
    engine::LabelComponent* mDescriptionLabel = nullptr;
    engine::SceneObject* mTriangle = nullptr;
    engine::SceneObject* mBox = nullptr;
    engine::SceneObject* mTransparentBackground = nullptr;
    engine::MessageTriggers mOpenTriggers;
    engine::MessageTriggers mCloseTriggers;
    float mButtonDistance = 30.0f;
    bool mShrinkAndWrapTitle = true;

    std::string mTaxonomyName;
    engine::SignalDispatcher<> mBackgroundTappedSignal;
};

}  // namespace game
