/*
 * Drives an overlay object that lies on one tile and repeats a timed round of two trigger lists.
 * addToGameboard works out the times, ties the overlay to its tile, puts it on the board,
 * subscribes to the board, word and level signals, switches the hint off and starts the first
 * round. While it lies there, update copies the scale of the tile's view. Each of the subscribed
 * signals leads to removeOverlay, and leaving the scene drops the tile and the connections.
 */
#include "game/levelState/gameboard/InspirationGameboardOverlayComponent.h"

#include "engine/components/rendering/SpriteComponent.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/gameboard/WordFormationComponent.h"
#include "game/levelState/hints/HintFormationComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "stage/actions/Actions.h"

namespace game {
namespace {

using engine::SceneObject;
using Overlay = InspirationGameboardOverlayComponent;

const SceneObject& viewOf(const SceneObject& tile) {
    return *tile.requireComponent<TileComponent>("Scene object does not have a tile component").getView();
}

}  // namespace

REGISTER_SERIALIZED_TYPE(InspirationGameboardOverlayComponent);

void InspirationGameboardOverlayComponent::onRegisterSerializedMembers() {
    BaseGameboardOverlayComponent::onRegisterSerializedMembers();
    registerMember<&Overlay::mAnimateTileTriggers>("AnimateTileTriggers");
    registerMember<&Overlay::mAnimateWordTriggers>("AnimateWordTriggers");
    registerMember<&Overlay::mLayerName>("LayerName");
}

void InspirationGameboardOverlayComponent::onInitialize() {
    BaseGameboardOverlayComponent::onInitialize();
    registerMessage<&Overlay::onOverlayedTileTriggered>(levelMessages::TRIGGER);
    getOwner()->getUpdateSignal().connect<&Overlay::update>(this);
}

void InspirationGameboardOverlayComponent::addToGameboard(SceneObject* tile, SceneObject* sceneRoot, int index,
                                                          int count, float startDelay, float repeatPause, float step,
                                                          float wordDelay) {
    // The two times add up to the same moment for each letter. With count 3, step 0.2, startDelay
    // 1 and wordDelay 0.5, index 0 lights at 1.0 and then waits 1.1, while index 2 lights at 1.4
    // and waits 0.7: both reach the word at 2.1.
    mTimeUntilTile = startDelay + static_cast<float>(index) * step;
    mTimeFromTileToWord = wordDelay + static_cast<float>(count - index) * step;
    mRepeatPause = repeatPause;

    mOverlayedTile = tile;
    // Null is accepted: the overlay then gets no position from a tile, and update and releaseTile
    // return early.
    if (tile) {
        getOwner()->setPosition(tile->getPosition());
        tile->startForwardingMessagesTo(this);
    }

    auto& gameboard = sceneRoot->requireComponent<GameboardComponent>("No GameboardComponent defined");
    gameboard.addOverlayObject(getOwner(), mLayerName);
    gameboard.getGameboardChangedSignal().connect<&Overlay::onTilesMoved>(this);
    const auto& words = sceneRoot->requireComponent<WordFormationComponent>("No WordFormationComponent defined");
    words.getValidWordPlayedSignal().connect<&Overlay::onWordPlayed>(this);
    // Unlike the other components looked up here, this one may be missing from the root.
    if (const auto* const status = sceneRoot->getComponent<LevelStatusManagerComponent>()) {
        status->getLevelFailedSignal().connect<&Overlay::onLevelFailed>(this);
    }
    sceneRoot->requireComponent<HintFormationComponent>("No HintFormationComponent defined").setEnabled(false);

    playInspirationAnimation();
}

void InspirationGameboardOverlayComponent::onRemovedFromScene() {
    releaseTile();
    if (const auto* const gameboard = getRootComponent<GameboardComponent>()) {
        gameboard->getGameboardChangedSignal().disconnect<&Overlay::onTilesMoved>(this);
    }
    if (const auto* const words = getRootComponent<WordFormationComponent>()) {
        words->getValidWordPlayedSignal().disconnect<&Overlay::onWordPlayed>(this);
    }
    if (const auto* const status = getRootComponent<LevelStatusManagerComponent>()) {
        status->getLevelFailedSignal().disconnect<&Overlay::onLevelFailed>(this);
    }
}

void InspirationGameboardOverlayComponent::playInspirationAnimation() {
    using namespace stage::actions;
    // The last step calls this method again, so each round is a new sequence that reads the times
    // afresh. All overlays of a word share the same total, which keeps their rounds in step.
    getOwner()->runAction(sequence(delay(mTimeUntilTile), call(whileAlive([this] { trigger(mAnimateTileTriggers); })),
                                   delay(mTimeFromTileToWord),
                                   call(whileAlive([this] { trigger(mAnimateWordTriggers); })), delay(mRepeatPause),
                                   call(whileAlive([this] { playInspirationAnimation(); }))));
}

void InspirationGameboardOverlayComponent::removeOverlay() {
    // The way to the root is gone once the overlay has left the board.
    const SceneObject* const root = getSceneRoot();
    // Several signals lead here, so a second call can come after the overlay has left the board;
    // it ends at this test.
    if (!root) return;
    root->getComponent<GameboardComponent>()->removeOverlayObject(getOwner());
    root->getComponent<HintFormationComponent>()->setEnabled(true);
}

void InspirationGameboardOverlayComponent::update(float /*seconds*/) {
    if (!mOverlayedTile) return;
    const SceneObject& view = viewOf(*mOverlayedTile);
    getOwner()->setScale(view.getScaleX(), view.getScaleY());
}

void InspirationGameboardOverlayComponent::releaseTile() {
    if (!mOverlayedTile) return;
    // Forwarding stops while the tile is still held; after the reset there is no pointer left to
    // stop it with.
    mOverlayedTile->stopForwardingMessagesTo(this);
    mOverlayedTile.reset();
}

// Meant for two different cells that touch; the result is in degrees. From a (2,3) to b (1,3), dx
// is 1 and dy is 0, which gives 90; from a (2,3) to b (3,4) both are -1, which gives -135.
float InspirationGameboardOverlayComponent::getOverlayRotation(Location a, Location b) {
    const auto dx = static_cast<float>(a.x - b.x);
    const int dy = a.y - b.y;
    if (dx == 0.0f) return dy == 1 ? 0.0f : 180.0f;
    if (dy == 1) return dx * 45.0f;
    return dy == 0 ? dx * 90.0f : dx * 135.0f;
}

// Halfway from a to b, with the sprite's size taken as the distance between cells. For a sprite 80
// wide, a (1,1) and b (2,1) give the tile's position plus (40, 0).
stage::Vec2 InspirationGameboardOverlayComponent::getOverlayPosition(Location a, Location b, const SceneObject* tile) {
    const stage::Size size =
        viewOf(*tile).requireComponent<engine::SpriteComponent>("must have a SpriteComponent!").getBoundingBox().size;
    const stage::Vec2 way{size.width * static_cast<float>(b.x - a.x), size.height * static_cast<float>(b.y - a.y)};
    return tile->getPosition() + way / 2;
}

}  // namespace game
