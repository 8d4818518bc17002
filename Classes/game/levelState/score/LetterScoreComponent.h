#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// Writes a tile's points on the fly-up that rises from it.
class LetterScoreComponent : public engine::SceneComponent {
public:
    void setScore(const std::string& text);

protected:
    void onRegisterSerializedMembers() override;

private:
    engine::SceneObject* mScoreLabel = nullptr;
};

}  // namespace game
