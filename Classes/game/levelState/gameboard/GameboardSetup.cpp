// How a board is built from its level's file, and how it opens.

#include <algorithm>

#include "engine/components/layout/LayerManagerComponent.h"
#include "engine/components/messages/triggers/GeneralTriggerComponent.h"
#include "engine/components/touch/Touchable.h"
#include "engine/components/utility/GroupsComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/orientationManager/AccelerometerManager.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/UI/LevelUIManagerComponent.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GameboardInformationComponent.h"
#include "game/levelState/gameboard/GameboardStates.h"
#include "game/levelState/gameboard/GridSpaceBorderComponent.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/managers/LetterBag.h"
#include "game/levelState/managers/LetterBagManagerComponent.h"
#include "game/levelState/managers/TileBagManagerComponent.h"
#include "game/levelState/tiles/LetterTileComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "game/levelState/tiles/TileMovementTriggerComponent.h"
#include "game/levelState/tutorial/TutorialComponent.h"
#include "stage/scene/ClippingNode.h"
#include "stage/scene/Director.h"
#include "stage/scene/Sprite.h"

namespace game {
namespace {

using engine::SceneObject;

constexpr float HUD_HEIGHT = 140.0f;
// Margin between the outermost visible cells and the edge of the clipping rectangle, on each side.
constexpr float RIM_WIDTH = 10.0f;

// In "GridDefinition"; any other character is a cell that starts empty.
constexpr char LETTER_TILE_MARK = '0';
constexpr char HOLE_MARK = '2';

struct LayerPlan {
    const char* name;
    int zOrder;
    const char* clippingNode = nullptr;  ///< If given, the z order is this node's, and the layer lies within it.
};

// Grid spaces and resting tiles are cut off at the window's edge by their clipping nodes. The
// other layers have none, so what they hold can reach beyond the window.
constexpr LayerPlan LAYERS[] = {
    {GameboardComponent::GRIDSPACE_LAYER, 1, GameboardComponent::GRIDSPACE_CLIPPING_NODE},
    {GameboardComponent::MIDGROUND_LAYER, 2},
    {GameboardComponent::TILESPACE_LAYER, 3, GameboardComponent::TILESPACE_CLIPPING_NODE},
    {GameboardComponent::TILESPACE_SELECTED_LAYER, 4},
    {GameboardComponent::OVERLAY_LAYER, 5},
    {GameboardComponent::OVERLAY_LAYER_2, 6},
    {GameboardComponent::OVERLAY_LAYER_3, 7},
    {GameboardComponent::FOREGROUND_LAYER, 8},
    {GameboardComponent::CONGRATULATORY_LAYER, 10},
};

engine::SceneFactory& sceneFactory() { return engine::globals().getSceneFactory(); }

/// A position's entry in one of the level's maps, or null.
const Json::Value* findEntry(const Json::Value& map, int x, int y) {
    // Column first and no space: column 3 in row 5 is "3,5". The pointer given back leads into the
    // map itself and holds only while the map is unchanged.
    const std::string key = std::to_string(x) + "," + std::to_string(y);
    return map.isMember(key) ? &map[key] : nullptr;
}

GridSpaceComponent& gridSpaceComponentOf(const SceneObject& object) {
    return object.requireComponent<GridSpaceComponent>("A grid space must have a GridSpaceComponent");
}

}  // namespace

// The order matters: the collaborators serve all later steps, the grid must be measured before the
// layers are clipped to its visible size, and the layers must exist before grid spaces and tiles
// are put into them.
void GameboardComponent::onInitialize() {
    findCollaborators();
    prepareLetterBags();
    measureGrid();
    createLayers();

    const engine::DeviceOrientation orientation = engine::globals().getAccelerometerManager().getOrientation();
    // Set directly, so that the board already has its gravity while it is being filled. The
    // TiltState for the same orientation is queued at the end, when the board is complete.
    if (startsAsDeviceIsHeld()) setGravityDirection(orientation);

    fillInGameBoardOnRoundStart();
    // By now addStartingTile has registered every starting letter tile that lacks a letter, so the
    // bag serves the whole board in one go.
    mLetterBagManager->assignLetterTiles(DEFAULT_LETTER_BAG_NAME);

    // The centre of cell 0,0 lies half a cell and the rim in from the rectangle's corner; a cell
    // 90 wide gives 10 + 45 = 55.
    const stage::Vec2 firstCell{RIM_WIDTH + mGridSpaceSize.width / 2, RIM_WIDTH + mGridSpaceSize.height / 2};
    mLayerManagerComponent->moveAllLayers(getGameboardClippingRect().origin + firstCell);
    moveCameraOriginTo(mCameraStartingX, mCameraStartingY, 0.0f);

    setDefaultStateInternal(getState<IdleState>());
    if (startsAsDeviceIsHeld()) queueState<TiltState>(orientation);
}

// A tutorial is written for an upright board; it applies the orientation itself when it ends.
bool GameboardComponent::startsAsDeviceIsHeld() const {
    return isTiltEnabled() && !getOwner()->getComponent<TutorialComponent>();
}

void GameboardComponent::findCollaborators() {
    mLevelStatusComponent =
        &requireRootComponent<LevelStatusManagerComponent>("Must have LevelStatusComponent in scene");
    mGameboardInformationComponent =
        &requireRootComponent<GameboardInformationComponent>("Must have GameboardInformationComponent in scene");
    mLetterBagManager = &requireRootComponent<LetterBagManagerComponent>("Must have LetterBagManager in scene");
    mTileBagManager = &requireRootComponent<TileBagManagerComponent>("Must have TileBagManagerComponent in scene");
    mLayerManagerComponent =
        &requireRootComponent<engine::LayerManagerComponent>("Must have LayerManagerCompnent in scene");
}

void GameboardComponent::prepareLetterBags() {
    mLetterBagManager->initializeLetterBagOverrides();
    // The overrides come first, so a default bag among them is kept. Otherwise a bag with an empty
    // map is added, and assignLetterTiles has one to draw on under this name.
    if (mLetterBagManager->hasBag(DEFAULT_LETTER_BAG_NAME)) return;
    mLetterBagManager->addBag(DEFAULT_LETTER_BAG_NAME, std::make_shared<LetterBag>(true, std::map<std::string, int>()));
}

void GameboardComponent::measureGrid() {
    ENGINE_ASSERT(mTotalWidth > 0 && mTotalHeight > 0, "A gameboard needs its TotalWidth and TotalHeight");
    // This grid space is created only to be measured and never joins the board. Its size then
    // stands for all cells.
    mGridSpaceSize = gridSpaceComponentOf(*sceneFactory().createSceneObject(levelPaths::DEFAULT_GRID_SPACE)).getSize();
    // A window can't be larger than its grid: a visible width of 9 on a grid of 6 columns becomes
    // 6 at most. getGameboardClippingRect reads these values, so they must be settled before the
    // layers are made.
    mVisibleWidth = std::min({mTotalWidth, mVisibleWidth, MAX_VISIBLE_WIDTH});
    mVisibleHeight = std::min({mTotalHeight, mVisibleHeight, MAX_VISIBLE_HEIGHT});
    LOG(Trace) << "Grid space size " << mGridSpaceSize.width << ", " << mGridSpaceSize.height;
}

stage::Rect GameboardComponent::getGameboardClippingRect() const {
    const stage::Size screen = stage::Director::getInstance().getVisibleSize();
    // Asks for the cell just past the window's last column and row: with columns 0 to 6 visible,
    // the position of column 7 is the width of seven cells.
    const stage::Vec2 cells = getScreenPositionForGridSpace(mVisibleWidth, mVisibleHeight);
    const stage::Size size{cells.x + 2 * RIM_WIDTH, cells.y + 2 * RIM_WIDTH};
    // Centred across the screen, and vertically in what the HUD leaves. On a screen 1136 high, a
    // board of 500 starts at (1136 - 140 - 500) / 2 = 248, with 388 above it.
    return {{(screen.width - size.width) / 2, (screen.height - HUD_HEIGHT - size.height) / 2}, size};
}

stage::ClippingNode* GameboardComponent::createGameboardClippingNode(const stage::Rect& rect) {
    auto* const stencil = stage::make<stage::Sprite>();
    // Anchored at its corner and not its centre, so that the rectangle starts exactly at
    // rect.origin.
    stencil->setAnchorPoint({});
    stencil->setPosition(rect.origin);
    stencil->setTextureRect({{}, rect.size});
    return stage::make<stage::ClippingNode>(stencil);
}

// The layer root sits in the board's centre, so that scaling it keeps the board in place.
void GameboardComponent::createLayers() {
    engine::LayerManagerComponent& layers = *mLayerManagerComponent;
    const stage::Rect rect = getGameboardClippingRect();
    layers.getLayerRoot()->setPosition(rect.center());
    // Seven columns are wider than a tall phone.
    const float screenWidth = stage::Director::getInstance().getVisibleSize().width;
    // Only ever shrinks: a board 700 wide on a screen of 640 is scaled by about 0.91, while a
    // narrower one stays at 1.
    layers.getLayerRoot()->setScale(std::min(1.0f, screenWidth / rect.size.width));

    for (const LayerPlan& plan : LAYERS) {
        auto* const layer = stage::make<stage::Node>();
        layer->setName(plan.name);
        if (plan.clippingNode) {
            stage::ClippingNode* const clippingNode = createGameboardClippingNode(rect);
            // Takes back the root's offset, so that the stencil's rectangle, given in screen
            // coordinates, lands where it should. The layer inside inherits this and must not be
            // shifted again.
            clippingNode->setPosition(-rect.center());
            layers.addStaticLayer(plan.clippingNode, clippingNode, plan.zOrder);
            layers.addMovableLayer(plan.name, layer, 0, plan.clippingNode);
        } else {
            // With no clipping node around it, the layer has to take back the root's offset
            // itself.
            layer->setPosition(-rect.center());
            layers.addMovableLayer(plan.name, layer, plan.zOrder);
        }
    }
}

void GameboardComponent::fillInGameBoardOnRoundStart() {
    mGrid.assign(mTotalWidth, GridSpaces(mTotalHeight));
    for (int x = 0; x < mTotalWidth; ++x) {
        for (int y = 0; y < mTotalHeight; ++y) {
            // The definition runs row by row from y = 0: on a grid 7 wide, cell 3,2 is character 3
            // + 2 * 7 = 17. Positions past its end count as letter tiles, so an empty definition
            // fills the board with them.
            const std::size_t index = x + y * mTotalWidth;
            const char mark = index < mGridDefinition.size() ? mGridDefinition[index] : LETTER_TILE_MARK;

            // An entry in the tile map wins over the mark, so even a marked hole gets a grid space
            // and a tile. A hole stays empty only if neither map has an entry for it.
            if (const Json::Value* const tile = findEntry(mTilesMap, x, y)) {
                addStartingTile(*createGridSpace(x, y), *sceneFactory().createSceneObjectFromJson(*tile));
            } else if (mark == LETTER_TILE_MARK) {
                addStartingTile(*createGridSpace(x, y), *sceneFactory().createSceneObject(levelPaths::LETTER_TILE));
            } else if (mark != HOLE_MARK || findEntry(mGridSpacesMap, x, y)) {
                createGridSpace(x, y);
            }
        }
    }
    // Both this list and the borders depend on where the holes are, so they wait until the whole
    // grid is filled. The bounds are inclusive.
    mAllGridSpaces = getGridSpacesIn({0, 0, mTotalWidth - 1, mTotalHeight - 1});
    addBorderToGridSpaces();
}

GridSpaceComponent* GameboardComponent::createGridSpace(int x, int y) {
    const Json::Value* const description = findEntry(mGridSpacesMap, x, y);
    SceneObject* const object = description ? sceneFactory().createSceneObjectFromJson(*description)
                                            : sceneFactory().createSceneObject(levelPaths::DEFAULT_GRID_SPACE);
    GridSpaceComponent& gridSpace = gridSpaceComponentOf(*object);
    gridSpace.setGridPosition(x, y, this);
    mLayerManagerComponent->getLayer(GRIDSPACE_LAYER)->addChild(object);
    // The grid keeps a pointer for lookup by position, while the object itself hangs in the grid
    // space layer.
    return mGrid[x][y] = &gridSpace;
}

void GameboardComponent::addStartingTile(GridSpaceComponent& gridSpace, SceneObject& tile) {
    if (auto* const letterTile = tile.getComponent<LetterTileComponent>()) {
        // A letter set by the level stays. The other tiles only sign up here, and get theirs when
        // onInitialize calls assignLetterTiles.
        if (!letterTile->hasLetter()) mLetterBagManager->registerLetterTileToAssign(letterTile);
        engine::setTouchable(&tile, false);
    }
    gridSpace.addTileObject(&tile, mLayerManagerComponent);
}

void GameboardComponent::addBorderToGridSpaces() {
    // Goes one cell beyond the grid on every side, so a grid 7 wide is scanned from -1 to 7. A
    // position without a grid space gets a border if any of its eight neighbours has one;
    // diagonals count, so corners are closed too. getGridSpace is asked about positions outside
    // the grid here and must answer null for them.
    for (int x = -1; x <= mTotalWidth; ++x) {
        for (int y = -1; y <= mTotalHeight; ++y) {
            if (!getGridSpace(x, y) && !getGridSpacesIn({x - 1, y - 1, x + 1, y + 1}).empty()) addBorder(x, y);
        }
    }
}

void GameboardComponent::addBorder(int x, int y) {
    SceneObject* const object = sceneFactory().createSceneObject(levelPaths::GRID_SPACE_BORDER);
    auto& border = object->requireComponent<GridSpaceBorderComponent>("A border must have a GridSpaceBorderComponent");
    border.setGridPosition(x, y, this);

    // An entry in the map replaces the defaults below. Without one, columns are tested before
    // rows, so the corner at -1,-1 counts as left, and the border of a hole inside the grid gets
    // no direction at all.
    if (const Json::Value* const flags = findEntry(mFallThroughMap, x, y)) {
        border.setTileFallFlags(engine::readValue<int>(*flags));
    } else if (x < 0 || x == mTotalWidth) {
        border.setCanTileFallFromDirection(x < 0 ? Direction::Left : Direction::Right);
    } else if (y < 0 || y == mTotalHeight) {
        border.setCanTileFallFromDirection(y < 0 ? Direction::Down : Direction::Up);
    }
    // Borders lie at -1 and at the total width or height too, where mGrid has no index, so they
    // are kept by position.
    mBorders[{x, y}] = &border;
    mLayerManagerComponent->getLayer(GRIDSPACE_LAYER)->addChild(object);
}

void GameboardComponent::onAddedToScene() {
    mGameboardInitializedSignal();
    // Must come before the pan is queued: PanCameraState looks for the group that the tiles join
    // here, and without it would take them as landed.
    animateStartingTiles();
    queueState<PanCameraState>();

    // The device may have turned while the level was loading.
    const engine::DeviceOrientation orientation = engine::globals().getAccelerometerManager().getOrientation();
    // Only a change from the orientation the board already has needs a tilt. It is queued behind
    // the pan, so the opening comes first.
    if (orientation != mDeviceOrientation && startsAsDeviceIsHeld()) queueState<TiltState>(orientation);
}

void GameboardComponent::animateStartingTiles() {
    const auto* const interface = getOwner()->getComponent<LevelUIManagerComponent>();
    // A level without a LevelUIManagerComponent is treated like one that will show the dialog.
    const bool usesConfiguredDelay = !interface || interface->willShowPrelevelDialog();
    // Tiles outside the window don't fall in, and so don't hold up the pan.
    for (SceneObject* const tile : getVisibleTileObjects()) {
        auto* const animation = tile->getComponent<TileMovementTriggerComponent>();
        if (!animation) continue;
        // Joined and connected before fallIn, so that even an animation that ends at once finds
        // its handler. A tile without a GroupsComponent still falls, but the pan doesn't wait for
        // it.
        if (auto* const groups = tile->getComponent<engine::GroupsComponent>()) {
            groups->joinGroup(LEVEL_START_ANIMATION_GROUP);
            animation->getTileAnimationEndedSignal().connect<&GameboardComponent::onStartingTileLanded>(this);
        }
        animation->fallIn(this, usesConfiguredDelay);
    }
}

void GameboardComponent::onStartingTileLanded(SceneObject* tile) {
    // The last tile to leave empties the group, which is what PanCameraState waits for.
    tile->getComponent<engine::GroupsComponent>()->leaveGroup(LEVEL_START_ANIMATION_GROUP);
    // Runs for each tile that lands, not once for the whole board.
    if (auto* const triggers = getOwner()->getComponent<engine::GeneralTriggerComponent>()) triggers->triggerMessages();
    const auto& landed = tile->getComponent<TileMovementTriggerComponent>()->getTileAnimationEndedSignal();
    // This handler serves the opening only. Left connected, it would trigger the messages again
    // whenever a later animation of this tile ends.
    landed.disconnect<&GameboardComponent::onStartingTileLanded>(this);
}

}  // namespace game
