#pragma once

#include <string>
#include <vector>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace engine {
class SpriteComponent;
}

namespace game {

class GameboardComponent;
class WordFormationTileUIComponent;

/// Spells the word being swiped as a row of small tiles, where the finger does not hide it.
class WordFormationUIComponent : public engine::BaseTriggerComponent {
public:
    static constexpr char INVALID_WORD_AUDIO_CHANNEL[] = "invalidWord";
    static constexpr char TILE_PATH[] = "objects/UI/levels/wordFormationTile";

    void refreshWordFormation(const std::string& word, bool playable);
    void refreshWordFormationLabels(const std::string& word, stage::Color3 color);
    /// Centres the row on the container's parent; it becomes a column while the device lies on its side.
    void refreshWordFormationPosition();

    engine::SpriteComponent& getTileView(std::size_t index) const;
    engine::SpriteComponent& getLetterView(std::size_t index) const;

protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void onLetterAdded(const std::string& word, bool playable);
    void onLetterRemoved(const std::string& word, bool playable);
    void onWordCleared();
    void onInvalidWordSubmitted();
    void onValidWordSubmitted() { trigger(mWordPlayedTriggers); }
    void onGameboardGravityChanged() { refreshWordFormationPosition(); }

    void removeLastTile();
    const GameboardComponent& getGameboard() const;
    const WordFormationTileUIComponent& getTile(std::size_t index) const;

    engine::SceneObject* mFormationContainer = nullptr;
    float mRotation = 0.0f;     ///< Changes sign with every tile that is placed, so the row wobbles as it grows.
    float mTileOverlap = 0.0f;  ///< Added to each tile's width.
    std::string mInvalidWordSFX;
    engine::MessageTriggers mWordPlayedTriggers;

    std::vector<stage::Ref<engine::SceneObject>> mTiles;
};

}  // namespace game
