#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// Ends the level's tutorial when it is sent `SkipTutorial()`.
class SkipTutorialComponent : public engine::SceneComponent {
public:
    static constexpr char MESSAGE_SKIP_TUTORIAL[] = "SkipTutorial";

    void skipTutorial();

protected:
    void onInitialize() override;
};

/// Ends the tutorial before it begins when the player already owns enough of the item that it teaches.
class SkipTutorialWithItemComponent : public engine::SceneComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    void onTutorialReady();

    std::string mItemName;
    int mQuantity = 0;
};

}  // namespace game
