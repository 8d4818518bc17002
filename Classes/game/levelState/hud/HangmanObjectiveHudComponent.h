#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/componentsCore/SceneComponent.h"
#include "game/levelState/gameboard/Direction.h"

namespace game {

class BaseLevelEndCondition;
class GameboardComponent;

/// Shows the hidden phrase as a slot for each letter. It wraps between words, and stays readable as the device turns.
class HangmanObjectiveHudComponent : public engine::SceneComponent {
public:
    /// The index counts the phrase's characters, and must be a letter's.
    stage::Vec2 getWorldPositionForPhraseIndex(int index) const;

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void createPhraseTiles(const std::string& phrase);
    void updatePhraseTilesPosition(const std::string& phrase);
    bool doesNextWordOverflow(const std::string& phrase, int spaceIndex, int column) const;
    void update(const std::string& phrase);
    void rotateHUDForGravityDirection(Direction gravity);
    void onGameboardGravityChanged();
    GameboardComponent& getGameboard() const;

    int mPadding = 50;  ///< The width of a column, and the height of a line.
    int mMaxWidth = 450;

    stage::Node* mContainer = nullptr;
    std::shared_ptr<BaseLevelEndCondition> mCondition;
    // One entry for each character; null at a space.
    std::vector<stage::Ref<engine::SceneObject>> mEmptyTiles;
    std::vector<stage::Ref<engine::SceneObject>> mFullTiles;
};

}  // namespace game
