#pragma once

#include <string>
#include <vector>

#include "engine/componentsCore/SceneComponent.h"

namespace game {

class FlyupComponent;

/// Lets trigger lists put effects, particles and flyups where its owner stands. Paths name scene files.
class EffectSpawnerComponent : public engine::SceneComponent {
public:
    static constexpr char PLAY_EFFECT[] = "PlayEffect";
    static constexpr char PLAY_ALL_EFFECTS[] = "PlayAllEffects";
    static constexpr char PLAY_PARTICLE[] = "PlayParticle";
    static constexpr char SPAWN_FLYUP[] = "SpawnFlyup";
    static constexpr char SPAWN_SCORE_WHITE_FLYUP_TEXT[] = "SpawnScoreWhiteFlyupText";

    /// Puts a flyup with this text beside `source`, under the same parent.
    static void spawnScoreText(const engine::SceneObject& source, const std::string& path, const std::string& text);

    /// The effect stands upright as the owner does.
    void playEffect(const std::string& path, const std::string& layerName);
    void playAllEffects(const std::string& layerName);
    /// With `follow` the particles follow a slot of the tile's skeleton.
    void playParticle(const std::string& path, bool follow);
    /// Flies to where the game mode shows the objective.
    void spawnFlyup(const std::string& path);
    void spawnScoreWhiteFlyupText(const std::string& text);

    const engine::SignalDispatcher<FlyupComponent*>& getFlyupSpawnedSignal() const { return mFlyupSpawnedSignal; }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    std::vector<std::string> mEffects;
    engine::SignalDispatcher<FlyupComponent*> mFlyupSpawnedSignal;
};

}  // namespace game
