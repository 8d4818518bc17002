#pragma once

#include <memory>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {
class IBounds;
class SpriteComponent;
}  // namespace engine

namespace stage {
class Touch;
}

namespace game {

class GridSpaceComponent;
class IWordRestriction;
class LevelStatusManagerComponent;
class TileComponent;
class TileSelectionComponent;
class TileTouchData;

/// Gives a tile its letter, offers the tile to the selection when a swipe meets it, and scores it.
class LetterTileComponent : public engine::SceneComponent {
public:
    static constexpr char MESSAGE_AWARD_SCORE[] = "AwardScore";
    static constexpr char NO_LETTER = '\0';
    static constexpr stage::Color3 VALID_COLOR{71, 173, 43};
    static constexpr stage::Color3 PLAIN_COLOR = stage::BLACK;

    /// The object's letter. The object may be null, or no letter tile.
    static char letterOf(const engine::SceneObject* tile);
    /// Gives any sprite the picture of a letter.
    static void showLetter(engine::SpriteComponent& sprite, char letter);
    static const TileTouchData& getTileTouchData();

    /// In upper case.
    char getLetter() const { return mLetter; }
    bool hasLetter() const { return mLetter != NO_LETTER; }
    void setLetter(char letter, bool refresh);
    engine::SceneObject* getLetterView() const { return mLetterView; }
    void refreshLetterView();
    void setTextSelectedAndValid(bool valid);

    /// Every word that uses this tile must meet it.
    void setWordRestriction(std::shared_ptr<IWordRestriction> restriction) {
        mWordRestriction = std::move(restriction);
    }
    void removeWordRestriction() { mWordRestriction.reset(); }
    bool canLetterBeUsedInWord() const;

    /// Selects the tile if it may be, or sweeps back to it if it is selected already.
    void addToSelection();

    /// The letter's value, and the bonus for the length of the last word.
    void awardScore();
    void awardScore(int points) { awardScore(points, true); }
    void awardScore(int points, bool showFlyup);

    static void setBoundsForLetterTileInGridSpace(const GridSpaceComponent* gridSpace,
                                                  const std::shared_ptr<engine::IBounds>& bounds);
    /// Shrinks the touch areas of the other tiles and widens the diagonal neighbours', so that a diagonal stroke does
    /// not catch the tiles beside it.
    void modifyGameboardTileBoundsOnTouch();

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onEnabled() override;
    void onDisabled() override;
    void onAddedToScene() override;

private:
    TileComponent& getTile() const;
    TileSelectionComponent& getSelection() const;
    LevelStatusManagerComponent& getLevelStatus() const;
    engine::SpriteComponent& getLetterSprite() const;
    bool isWordFormationDisabled() const;
    void setTouchBounds(const std::shared_ptr<engine::IBounds>& bounds);

    bool canTouchSelect(const stage::Touch& touch) const;
    void onFirstTouchInside(stage::Touch* touch);
    void onTouchTunnelledThrough(stage::Touch* touch);
    void onTouchEnded();
    void onTileClear();
    void reset();

    char mLetterOverride = NO_LETTER;
    engine::SceneObject* mLetterView = nullptr;

    char mLetter = NO_LETTER;
    std::shared_ptr<IWordRestriction> mWordRestriction;
    engine::WeakPtr<LevelStatusManagerComponent> mLevelStatus;  ///< Still needed just after leaving the scene.
};

}  // namespace game
