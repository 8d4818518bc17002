/*
 * Turns messages into scene objects that are created from a path and placed at the owner's
 * position. Effects go into a named layer, while particles and flyups join the owner's parent. An
 * objective flyup is also given its target and then announced through a signal, which
 * TileComponent uses to hold back the end of its clearing. The static score helper needs no
 * spawner, so LetterTileComponent calls it directly.
 */
#include "game/levelState/tiles/EffectSpawnerComponent.h"

#include "engine/components/layout/LayerManagerComponent.h"
#include "engine/components/rendering/FollowSpineSlotComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "game/animation/FlyupComponent.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/gameMode/BaseGameModeComponent.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GravityRotationComponent.h"
#include "game/levelState/hazards/TiltLockHazardTileComponent.h"
#include "game/levelState/score/LetterScoreComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "game/utilities/GameboardUtilities.h"

namespace game {
namespace {

using engine::SceneObject;

constexpr char SCORE_WHITE_FLYUP_PATH[] = "objects/effects/scoreWhiteFlyup";

// The copied position is relative to the source's parent, so the new object lines up with the
// source under that parent or one with the same transform. The caller still has to attach it.
SceneObject* createAt(const SceneObject& source, const std::string& path) {
    SceneObject* const object = engine::globals().getSceneFactory().createSceneObject(path);
    object->setPosition(source.getPosition());
    return object;
}

}  // namespace

REGISTER_SERIALIZED_TYPE(EffectSpawnerComponent);

void EffectSpawnerComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&EffectSpawnerComponent::mEffects>("Effects");
}

void EffectSpawnerComponent::onInitialize() {
    registerMessage<&EffectSpawnerComponent::playEffect>(PLAY_EFFECT);
    registerMessage<&EffectSpawnerComponent::playAllEffects>(PLAY_ALL_EFFECTS);
    registerMessage<&EffectSpawnerComponent::playParticle>(PLAY_PARTICLE);
    registerMessage<&EffectSpawnerComponent::spawnFlyup>(SPAWN_FLYUP);
    registerMessage<&EffectSpawnerComponent::spawnScoreWhiteFlyupText>(SPAWN_SCORE_WHITE_FLYUP_TEXT);
}

void EffectSpawnerComponent::playEffect(const std::string& path, const std::string& layerName) {
    SceneObject* const effect = createAt(*getOwner(), path);
    // A tilt lock tile takes its angle from the board's gravity; other owners use their own
    // gravity rotation if they have one. With neither, the effect keeps the rotation it was
    // created with.
    if (getOwner()->getComponent<TiltLockHazardTileComponent>()) {
        const auto& gameboard = requireRootComponent<GameboardComponent>("Scene should have a gameboard component");
        effect->setRotation(GameboardUtilities::getRotationDegreesByGravity(gameboard.getGravity()));
    } else if (const auto* const rotation = getOwner()->getComponent<GravityRotationComponent>()) {
        effect->setRotation(rotation->getRotatingAngle());
    }
    const auto& layers = requireRootComponent<engine::LayerManagerComponent>("Scene must have a LayerManagerComponent");
    if (stage::Node* const layer = layers.getLayer(layerName)) layer->addChild(effect);
}

void EffectSpawnerComponent::playAllEffects(const std::string& layerName) {
    for (const std::string& path : mEffects) playEffect(path, layerName);
}

void EffectSpawnerComponent::playParticle(const std::string& path, bool follow) {
    SceneObject* const particles = createAt(*getOwner(), path);
    if (follow) {
        // The follower is optional: without it the particles still take the owner's rotation.
        if (auto* const follower = particles->getComponent<engine::FollowSpineSlotComponent>()) {
            const auto& tile =
                getOwner()->requireComponent<TileComponent>("Spawner needs a tile component to follow view");
            follower->setObjectToFollow(tile.getView());
        }
        particles->setRotation(getOwner()->getRotation());
    }
    getOwner()->getParent()->addChild(particles);
}

void EffectSpawnerComponent::spawnFlyup(const std::string& path) {
    SceneObject* const object = createAt(*getOwner(), path);
    getOwner()->getParent()->addChild(object);

    const auto& status = requireRootComponent<LevelStatusManagerComponent>("No LevelStatusManagerComponent found!");
    auto& flyup = object->requireComponent<FlyupComponent>("FlyupComponent must exist");
    flyup.flyup(status.getGameMode()->getLocationForObjectiveFlyup(getOwner()));
    // Sent last, once the flyup has a parent and a target. TileComponent answers by hiding its
    // view and connecting to this flyup.
    mFlyupSpawnedSignal(&flyup);
}

void EffectSpawnerComponent::spawnScoreWhiteFlyupText(const std::string& text) {
    spawnScoreText(*getOwner(), SCORE_WHITE_FLYUP_PATH, text);
}

void EffectSpawnerComponent::spawnScoreText(const SceneObject& source, const std::string& path,
                                            const std::string& text) {
    SceneObject* const flyup = createAt(source, path);
    // The text is set before the flyup is attached. A flyup scene without a LetterScoreComponent
    // is still shown, but does not get the text.
    if (auto* const score = flyup->getComponent<LetterScoreComponent>()) score->setScore(text);
    source.getParent()->addChild(flyup);
}

}  // namespace game
