#pragma once

#include <string>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"
#include "game/levelState/gameboard/Direction.h"
#include "game/levelState/gameboard/WordList.h"

namespace engine {
class FollowSpineSlotComponent;
class SpineAnimationComponent;
}  // namespace engine

namespace game {

class GameboardComponent;
class TileComponent;

/// A tile that faces one way, and can be played only while gravity pulls that way. Its arrow follows gravity, and
/// the tile opens when the arrow has arrived.
class TiltLockHazardTileComponent : public engine::BaseTriggerComponent {
public:
    /// Faces a random way, unless the scene file names one.
    TiltLockHazardTileComponent();

    /// The word search's filter: false for a word whose locks cannot all be open at once. Gravity plays no part, since
    /// the player can tilt.
    static bool isWordPlayable(GameboardComponent& gameboard, WordList::Word& word);
    /// Whether every lock on the word's path faces the way that gravity pulls now, so that no turn is needed.
    static bool isWordOpen(const GameboardComponent& gameboard, const WordList::Word& word);

    Direction getTileDirection() const { return mTileDirection; }
    bool isTileSelectable(Direction gravity) const { return gravity == mTileDirection && mArrowAngle == mTargetAngle; }
    void setTileStateForGravity(Direction gravity);
    void setRotationForGravity(Direction gravity);
    void setSelectableForGravity(Direction gravity);
    void deselectAllTileOnRotate(Direction gravity);
    void onUpdate(float seconds);

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    GameboardComponent& getGameboard() const;
    TileComponent& getTile() const;
    engine::FollowSpineSlotComponent& getViewFollower() const;
    engine::SpineAnimationComponent& getArrow() const;
    void takeControlOfArrow();
    void turnArrow(float seconds);
    void poseArrow();

    Direction mTileDirection;
    engine::SceneObject* mGravityArrow = nullptr;
    std::string mArrowAnimationName;                ///< One full turn.
    float mArrowAnimationDuration = 1.0f;           ///< What a full turn would take.
    engine::MessageTriggers mUnlockedViewTriggers;  ///< One of these two is played in every frame.
    engine::MessageTriggers mLockedViewTriggers;
    float mLockedLabelOpacity = 1.0f;
    std::string mAtlasName;  ///< These three are accepted from content, but have no effect.
    std::string mAlignedTexture;
    std::string mNotAlignedTexture;

    float mArrowAngle = 0.0f;  ///< Clockwise from the way that the tile faces, 0 to 360.
    float mTargetAngle = 0.0f;
};

}  // namespace game
