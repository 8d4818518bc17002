#pragma once

#include <string>

#include "game/levelState/gameboard/BaseGameboardOverlayComponent.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/WordList.h"

namespace game {

/// Lies on one tile of a suggested word. The word's overlays light up letter by letter and then all together, until
/// the board changes, a word is played or the level is lost. The ordinary hint keeps quiet meanwhile.
class InspirationGameboardOverlayComponent : public BaseGameboardOverlayComponent {
public:
    using Location = WordList::GridSpaceLocation;

    /// For letter `index` of `count`. The times are seconds: before the first letter, after the whole word, between two
    /// letters, and before the whole word.
    void addToGameboard(engine::SceneObject* tile, engine::SceneObject* sceneRoot, int index, int count,
                        float startDelay, float repeatPause, float step, float wordDelay);
    /// Plays one round, which starts the next.
    void playInspirationAnimation();
    void removeOverlay();

    /// For an arrow between the cells of two letters; `tile` is the one on `a`.
    static float getOverlayRotation(Location a, Location b);
    static stage::Vec2 getOverlayPosition(Location a, Location b, const engine::SceneObject* tile);

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onRemovedFromScene() override;

private:
    void update(float seconds);
    void onTilesMoved() { removeOverlay(); }
    void onWordPlayed() { removeOverlay(); }
    void onLevelFailed() { removeOverlay(); }
    void onOverlayedTileTriggered() { releaseTile(); }
    void releaseTile();

    engine::MessageTriggers mAnimateTileTriggers;
    engine::MessageTriggers mAnimateWordTriggers;
    std::string mLayerName = GameboardComponent::OVERLAY_LAYER;

    stage::Ref<engine::SceneObject> mOverlayedTile;  ///< Held, since a power-up may replace it on the board.
    float mTimeUntilTile = 0.0f;
    float mTimeFromTileToWord = 0.0f;
    float mRepeatPause = 0.0f;
};

}  // namespace game
