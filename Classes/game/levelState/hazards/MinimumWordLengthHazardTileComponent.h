#pragma once

#include <cstdint>

#include "game/levelState/gameboard/WordList.h"
#include "game/levelState/hazards/BaseHazardTileComponent.h"

namespace game {

class GameboardComponent;
class TileOutlineComponent;
class TileSelectionComponent;

/// Lets its tile be played only in a word of some length, and shows how many letters the swipe still lacks.
class MinimumWordLengthHazardTileComponent : public BaseHazardTileComponent {
public:
    MinimumWordLengthHazardTileComponent() = default;
    explicit MinimumWordLengthHazardTileComponent(unsigned minimumWordLength) : mMinimumWordLength(minimumWordLength) {}

    /// The word search's filter: false for a word that is too short for one of its tiles.
    static bool isWordPlayable(GameboardComponent& gameboard, WordList::Word& word);

    std::uint16_t getMinimumLengthRequired() const { return static_cast<std::uint16_t>(mMinimumWordLength); }
    void updateAppearance(std::size_t selectedCount);

    void onTileAdded(engine::SceneObject* tile);
    void onTileRemoved(engine::SceneObject* tile);
    void onTileDeselect();
    void onInvalidWordSubmitted();
    void onTileCleared(engine::SceneObject* tile);
    void reset() { mIsAppearanceInitialized = false; }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    TileSelectionComponent& getSelection() const;
    TileOutlineComponent& getOutline() const;
    bool isConcernedBy(const engine::SceneObject* tile) const;
    /// The tiles that a power-up picks are no word, and do not count towards the length.
    bool isSpellingAWord() const;
    void tellSelectedTiles(const char* message) const;

    unsigned mMinimumWordLength = 5;
    engine::SceneObject* mLabelObject = nullptr;
    engine::SceneObject* mOutlineObject = nullptr;
    engine::SceneObject* mCornerObject = nullptr;
    engine::SceneObject* mView = nullptr;  ///< Accepted from content, but has no effect.

    bool mIsAppearanceInitialized = false;  ///< The tile enters the scene again in the middle of a swipe.
};

}  // namespace game
