#pragma once

#include <string>

#include "game/UI/TapButton.h"

namespace game {

/// A button that opens a web address outside the game.
class OpenURLButtonComponent : public TapButton<> {
protected:
    void onRegisterSerializedMembers() override;
    void onTapped() override;
    void onTouchComponentMissing() const override { ENGINE_ASSERT(!isEnabled(), "Owner must have a TouchComponent."); }

private:
    std::string mURL;
};

}  // namespace game
