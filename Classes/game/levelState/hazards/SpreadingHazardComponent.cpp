/*
 * Grows the ice by one piece when a word has taken no hits off it. Before the tiles trigger, each
 * piece stores the hits left on the whole group; after the drop that follows a word it adds them
 * up again, and equal totals start a search for a neighbour to cover. The pieces have no common
 * owner and agree only through the group and its total. A new piece becomes a child of the covered
 * tile, while its view hangs on that tile's view.
 */
#include "game/levelState/hazards/SpreadingHazardComponent.h"

#include <array>

#include "engine/components/utility/GroupsComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/utilities/Chance.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/golfTiles/TokenTileComponent.h"
#include "game/levelState/tiles/ClearOnTriggerComponent.h"
#include "game/levelState/tiles/LetterTileComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "game/levelState/tiles/TileMovementComponent.h"
#include "game/utilities/GameboardUtilities.h"

namespace game {
namespace {

using engine::GroupsComponent;
using engine::SceneObject;

constexpr char NO_GAMEBOARD[] = "No GameboardComponent found!";

// The later tests dereference the tile, so they rely on ofMovable() having turned down a missing
// one first.
bool canBeCovered(const SceneObject* tile) {
    return TileMovementComponent::ofMovable(tile) && tile->getComponent<LetterTileComponent>() &&
           !tile->getComponent<TokenTileComponent>();
}

}  // namespace

REGISTER_SERIALIZED_TYPE(SpreadingHazardComponent);

void SpreadingHazardComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&SpreadingHazardComponent::mSpreadingObjectPath>("SpreadingObjectPath");
    registerReadOnlyMember<&SpreadingHazardComponent::mSpreadingViewObjectPath>("SpreadingViewObjectPath");
    registerMember<&SpreadingHazardComponent::mSpreadTriggers>("SpreadTriggers");
    registerMember<&SpreadingHazardComponent::mInitialFormationTriggers>("InitialFormationTriggers");
}

// Gives null when the piece has no parent, or one that is no tile. Removal from the scene accepts
// that, while getTile() asserts.
TileComponent* SpreadingHazardComponent::findTile() const {
    const auto* const parent = dynamic_cast<SceneObject*>(getOwner()->getParent());
    return parent ? parent->getComponent<TileComponent>() : nullptr;
}

TileComponent& SpreadingHazardComponent::getTile(const char* messageIfMissing) const {
    TileComponent* const tile = findTile();
    ENGINE_ASSERT(tile, messageIfMissing);
    return *tile;
}

// The piece must already be a child of its tile when it enters the scene, because the view and the
// trigger signal are both taken from the parent.
void SpreadingHazardComponent::onAddedToScene() {
    const auto& gameboard = requireRootComponent<GameboardComponent>(NO_GAMEBOARD);
    gameboard.getPreTilesTriggeredSignal().connect<&SpreadingHazardComponent::onPreTilesTriggered>(this);
    gameboard.getPostTilesTriggeredSignal().connect<&SpreadingHazardComponent::onPostTilesTriggered>(this);
    // From here on the piece's hits are part of the total that all the others compare.
    getOwner()->requireComponent<GroupsComponent>("No group component on spreading hazard").joinGroup(GROUP_NAME);

    const TileComponent& tile = getTile();
    showViewOn(tile);
    tile.getTileTriggeredSignal().connect<&SpreadingHazardComponent::onTileTriggered>(this);
}

void SpreadingHazardComponent::showViewOn(const TileComponent& tile) {
    // Built at the first entry only. Later entries hang the same object up again, and message
    // forwarding is not set up a second time.
    if (!mViewObject) {
        mViewObject = engine::globals().getSceneFactory().createSceneObject(mSpreadingViewObjectPath);
        mViewObject->setPosition({});
        getOwner()->startForwardingMessagesTo(mViewObject);
    }
    tile.getView()->addChild(mViewObject);
}

void SpreadingHazardComponent::onRemovedFromScene() {
    // The board may already be gone when the piece leaves, so its absence is no error here.
    if (const auto* const gameboard = getRootComponent<GameboardComponent>()) {
        gameboard->getPreTilesTriggeredSignal().disconnect<&SpreadingHazardComponent::onPreTilesTriggered>(this);
        gameboard->getPostTilesTriggeredSignal().disconnect<&SpreadingHazardComponent::onPostTilesTriggered>(this);
        // A piece can leave between the word and its drop, while this connection is still waiting.
        gameboard->getPostTileDropSignal().disconnect<&SpreadingHazardComponent::onPostTileDrop>(this);
    }
    if (const TileComponent* const tile = findTile()) {
        tile->getTileTriggeredSignal().disconnect<&SpreadingHazardComponent::onTileTriggered>(this);
        if (const auto* const gridSpace = tile->getGridSpace())
            GroupsComponent::leave(*gridSpace->getOwner(), levelGroups::HAZARD_GRID_SPACE);
    }
    // The reference in mViewObject keeps the view for the next entry.
    mViewObject->removeFromParent(stage::Cleanup::No);
}

// The message goes to the piece's own object, and through the forwarding set up in showViewOn() to
// its view as well.
void SpreadingHazardComponent::onTileTriggered() { getOwner()->sendMessage(levelMessages::TRIGGER); }

// Only a word lets the ice grow; the drop after a tilt or a power-up does not.
void SpreadingHazardComponent::onPostTilesTriggered() {
    const auto& gameboard = requireRootComponent<GameboardComponent>(NO_GAMEBOARD);
    gameboard.getPostTileDropSignal().connectOnce<&SpreadingHazardComponent::onPostTileDrop>(this);
}

// Every piece asks, but the first to spread changes the total for the others.
void SpreadingHazardComponent::onPostTileDrop() {
    const auto& gameboard = requireRootComponent<GameboardComponent>(NO_GAMEBOARD);
    gameboard.getPostTileDropSignal().disconnect<&SpreadingHazardComponent::onPostTileDrop>(this);
    // Three pieces with 2, 1 and 1 hits left store 4. A word that hits one of them leaves 3, and
    // nothing grows. A word elsewhere leaves 4, so the first piece to ask spreads; if the new
    // piece needs 1 hit the total is now 5, and the others stop here. The new piece itself does
    // not ask before the next word, as it was not yet connected to this drop.
    if (countRemainingIceHits() == mHitsAtStartOfTurn) spreadFromGroup();
}

std::vector<SceneObject*> SpreadingHazardComponent::getPieces() const {
    const auto& groups =
        requireRootComponent<engine::GroupsManagerComponent>("No groups manager component in the scene");
    // A copy, because callers shuffle it and a new piece joins the group as it enters the scene.
    return groups.copyGroup(GROUP_NAME);
}

int SpreadingHazardComponent::countRemainingIceHits() const {
    int total = 0;
    for (const SceneObject* const piece : getPieces()) {
        const auto& hits =
            piece->requireComponent<ClearOnTriggerComponent>("A spreading hazard needs a ClearOnTriggerComponent");
        total += hits.getNumTriggersRemainingToClear();
    }
    return total;
}

void SpreadingHazardComponent::spreadFromGroup() {
    std::vector<SceneObject*> pieces = getPieces();
    // The piece that asks first would otherwise favour the same members each time; shuffled, the
    // growth can come from any part of the ice.
    engine::shuffleInPlace(pieces);
    for (const SceneObject* const piece : pieces) {
        auto& hazard =
            piece->requireComponent<SpreadingHazardComponent>("No spreading hazard component on group member");
        // Stops at the first success, which keeps growth to one piece. If every piece is hemmed
        // in, the loop runs out and nothing grows.
        if (hazard.trySpreadFromThis()) return;
    }
}

bool SpreadingHazardComponent::trySpreadFromThis() {
    const GridSpaceComponent* const here = getTile("Parent of hazard is not a tile").getGridSpace();
    const auto& gameboard = requireRootComponent<GameboardComponent>(NO_GAMEBOARD);

    std::array directions{Direction::Up, Direction::Right, Direction::Down, Direction::Left};
    engine::shuffleInPlace(directions);
    for (const Direction direction : directions) {
        // Read afresh for each direction, since the conversion below changes both coordinates in
        // place.
        int x = here->getGridX();
        int y = here->getGridY();
        GameboardUtilities::convertToNextCoordinateInDirectionWithoutGravity(x, y, direction);
        // At the rim of the board the coordinates can lie outside the grid. There is no range
        // check here, so the lookup and canBeCovered() have to turn such a neighbour down.
        if (SceneObject* const neighbour = gameboard.getTileObject(x, y); canBeCovered(neighbour)) {
            spreadTo(*neighbour);
            return true;
        }
    }
    return false;
}

void SpreadingHazardComponent::spreadTo(SceneObject& tile) const {
    SceneObject* const piece = engine::globals().getSceneFactory().createSceneObject(mSpreadingObjectPath);
    // Added before the triggers are played, so that the piece has entered the scene and has a view
    // to play them on.
    tile.addChild(piece);
    piece->requireComponent<SpreadingHazardComponent>("Spreading object has no spreading component")
        .trigger(mSpreadTriggers);
}

}  // namespace game
