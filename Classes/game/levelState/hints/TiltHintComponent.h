#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace game {

class GameboardComponent;
class GridSpaceComponent;
class TiltHintData;

/// Shows which way to turn the device when a golf level's token can fall no further. It sits on the level's root, and
/// silences the word hint while its own is due.
class TiltHintComponent : public engine::SceneComponent {
public:
    enum class HintType { TokenAgainstWall = 0, TokenOneAwayFromWall = 1, None = 2 };

    const TiltHintData& getTiltHintData() const { return *mTiltHintData; }
    /// Null when the level has none.
    engine::SceneObject* getToken() const;

    HintType calculateStateForTiltHint() const;
    /// In cells, along gravity; -1 without a token.
    int calculateTokenDistanceToWall() const;

    void tryStartHintTimer();
    /// Shows one hint, which removes itself, and waits for the next.
    void playHintAnimation(HintType type);
    void removeHintAndStopTimer();
    /// A player who has come this far knows about tilting.
    void turnOffTiltHintPreferenceIfTargetLevelReached() const;

    void onPowerUpCreated() { removeHintAndStopTimer(); }
    void onPowerUpRemoved();
    void onTutorialComplete();

protected:
    void onInitialize() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    /// A token that rests one cell from the wall gets a hint only once a word has failed to move it.
    enum class WallState { None = 0, OneAway = 1, OneAwayAfterWord = 2 };

    GameboardComponent& getGameboard() const;
    bool areTiltHintsWanted() const;
    void updateWallState();
    void setWordHintSilenced(bool silenced);
    void playHintAfter(float seconds, HintType type);
    void stopTimer();
    void forgetHint();

    void onSceneStateExit();
    void onSceneStateEnter();
    void onEnterIdle();
    void onValidWordPlayed();
    void onTileAdded();
    void onTileRemoved();

    const TiltHintData* mTiltHintData = nullptr;
    stage::Ref<stage::Action> mHintAction;
    engine::WeakPtr<engine::SceneObject> mHint;
    WallState mWallState = WallState::None;
    engine::WeakPtr<const GridSpaceComponent> mTokenGridSpace;  ///< Where the wall state began.
    bool mHasDisabledWordHint = false;
    bool mIsTutorialRunning = false;
    bool mIsCovered = false;
    bool mIsSwiping = false;
};

}  // namespace game
