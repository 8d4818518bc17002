#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// Names the two pictures of one tile of the word display.
class WordFormationTileUIComponent : public engine::SceneComponent {
public:
    engine::SceneObject* getTileObject() const;
    engine::SceneObject* getLetterView() const;

protected:
    void onRegisterSerializedMembers() override;

private:
    engine::SceneObject* mTile = nullptr;
    engine::SceneObject* mLetterView = nullptr;
};

}  // namespace game
