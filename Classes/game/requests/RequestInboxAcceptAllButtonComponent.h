#pragma once

#include "game/UI/TapButton.h"

namespace game {

/// Accepts every request that the player has room for and closes the inbox, or says why there is none.
class RequestInboxAcceptAllButtonComponent : public TapButton<> {
protected:
    void onTapped() override;
};

}  // namespace game
