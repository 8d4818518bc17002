#pragma once

#include <vector>

#include "engine/componentsCore/SceneComponent.h"
#include "game/levelState/gameboard/WordList.h"

namespace game {

class GameboardInformationComponent;
class HintData;
class TileComponent;
class TileSelectionComponent;
class WordFormationComponent;

/// Helps a player who is stuck: after a pause, the tiles of a playable word stir one after another, again and again.
/// It takes a word that everybody knows, where there is one, and one that can be played as the device stands before one
/// that waits for a turn. It sits on the level's root.
class HintFormationComponent : public engine::SceneComponent {
public:
    const HintData& getHintData() const { return *mHintData; }

    void chooseHintWord();
    /// With a new word.
    void startHintTimer();
    /// Plays one round, and waits for the next.
    void playHintAnimation();
    bool isHintWordPartiallySelected() const;

    void onTutorialComplete() { setEnabled(true); }

protected:
    void onInitialize() override;
    void onDisabled() override { stopHintTimer(); }
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    GameboardInformationComponent& getInformation() const;
    TileSelectionComponent& getSelection() const;
    WordFormationComponent& getWordFormation() const;
    std::vector<TileComponent*> getHintTiles() const;
    bool isAwaitingAWord() const;

    void onTileSelected();
    void onValidWordPlayed() { stopHintTimer(); }
    void playHintAfter(float seconds);
    void stopHintTimer();

    const HintData* mHintData = nullptr;
    WordList::Word mHintWord;  ///< Empty when there is nothing to hint.
    stage::Ref<stage::Action> mHintAction;
};

}  // namespace game
