#pragma once

#include "game/levelState/gameMode/BaseGameModeComponent.h"

namespace game {

class PhraseGuessedEndCondition;

/// Uncover a phrase, by clearing tiles with its letters, before the moves run out.
class HangmanGameModeComponent : public BaseGameModeComponent {
public:
    std::string getHudName() const override { return "objects/levels/HUD/hangmanLevelHud"; }
    std::string getPreLevelIconName() const override { return "objects/levels/gameModes/hangmanIcon"; }
    bool shouldObjectiveObjectFlyup(const engine::SceneObject* object) const override;
    void queueObjectiveObjectFlyup(const engine::SceneObject* object) override;
    stage::Vec2 getLocationForObjectiveFlyup(const engine::SceneObject* object) const override;

    /// A letter to force into the next drop, when the board holds none that the phrase still needs; otherwise 0.
    char calculateNextLetterDropOverride() const;

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    std::string mPhraseToSolve;
    std::shared_ptr<PhraseGuessedEndCondition> mPhrase;
};

}  // namespace game
