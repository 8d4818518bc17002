#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// A landmark's button: a tap opens a bubble of text beside it, which is built on first use and then kept. The bubble
/// lies over the whole screen, in front of the screen's own buttons, and goes along with the landmark as its map
/// scrolls.
class TooltipComponent : public engine::SceneComponent {
public:
    /// Hides the bubble, and lets the next tap open it again.
    void removeTextbox();

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    void onButtonTapped();
    void createTextbox();
    void placeTextbox() const;
    void bringTextboxOnScreen() const;

    std::string mTextBoxPath;
    std::string mTitle;
    std::string mDescription;
    std::string mTrackName;
    float mTextBoxOffsetX = 0.0f;
    float mTextBoxOffsetY = 0.0f;

    engine::WeakPtr<engine::SceneObject> mTextbox;
    bool mCanOpen = true;
};

}  // namespace game
