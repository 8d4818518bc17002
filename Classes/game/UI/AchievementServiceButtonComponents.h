#pragma once

#include "game/UI/TapButton.h"

namespace game {

/// Opens the achievement service's sign-in screen.
class AchievementServiceLoginButtonComponent : public TapButton<> {
protected:
    void onTapped() override;
    void onTouchComponentMissing() const override;
};

/// Signs the player out of the achievement service.
class AchievementServiceSignOutButtonComponent : public TapButton<> {
protected:
    void onTapped() override;
    void onTouchComponentMissing() const override;
};

/// Opens the service's list of the player's achievements.
class AchievementServiceSummaryButtonComponent : public TapButton<> {
protected:
    void onTapped() override;
};

}  // namespace game
