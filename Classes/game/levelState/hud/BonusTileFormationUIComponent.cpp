/*
 * Draws the bonus meter as a row of background pieces with one cell object per piece, and keeps it
 * in step with the tile formation. Entering the scene connects the signals and builds the row;
 * after that, a changed count, a selected tile or a deselected tile leads to refreshMeter, which
 * recolours the cells, swaps the picture and fires the full or not-full triggers. The pieces and
 * cells are two parallel vectors, so index i must mean the same place in both. They come from the
 * scene factory and go back to the pool when the meter is cleared.
 */
#include "game/levelState/hud/BonusTileFormationUIComponent.h"

#include <cmath>

#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/utilities/StringUtilities.h"
#include "game/levelState/bonusTiles/BonusTileFormationComponent.h"
#include "game/levelState/gameboard/TileSelectionComponent.h"
#include "game/levelState/gameboard/WordFormationComponent.h"
#include "game/levelState/hud/HudUtilities.h"

namespace game {

namespace {

using Meter = BonusTileFormationUIComponent;

constexpr char METER_FOLDER[] = "objects/levels/HUD/bonusMeter/";
constexpr char LEFT_PIECE[] = "meterBackgroundLeft";
constexpr char MIDDLE_PIECE[] = "meterBackgroundMiddle";
constexpr char RIGHT_PIECE[] = "meterBackgroundRight";
constexpr char CELL[] = "meterCell";

engine::SceneObject* createMeterObject(const std::string& name) {
    return engine::globals().getSceneFactory().createSceneObject(METER_FOLDER + name);
}

/// At once: the usual way there is an action, which never runs outside the scene.
void returnToPool(engine::SceneObject& object) { object.putInPool(object.getFileName()); }

float widthOf(const engine::SceneObject& background) {
    return hud::getSpriteSize(background, "Meter background object must have a sprite").width;
}

// The difference is taken as int because it can be negative, and the fraction must stay within 0
// to 1 or the cast to a byte would wrap. Halfway from {255, 127, 0} to {0, 255, 0} gives {128,
// 191, 0}: -127.5 is cut to -127, and 128 * 0.5 is 64.
stage::Color3 blend(stage::Color3 from, stage::Color3 to, float fraction) {
    const auto channel = [fraction](int start, int end) {
        return static_cast<std::uint8_t>(start + static_cast<int>(static_cast<float>(end - start) * fraction));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

}  // namespace

REGISTER_SERIALIZED_TYPE(BonusTileFormationUIComponent);

stage::Vec2 BonusTileFormationUIComponent::getAbsoluteCenterPositionOfNextCell(int index) const {
    const BonusTileFormationComponent& formation = getBonusFormation();
    // With a cost of 10 and 7 tiles still to clear, index 0 is cell 3. This uses the real count,
    // not the predicted one, so a word under the finger does not shift the result.
    const int cell = index + static_cast<int>(formation.getTilesToClearToEarnBonusTile()) -
                     static_cast<int>(formation.getTilesToClearUntilNextBonusTile());
    ENGINE_ASSERT(cell >= 0 && cell < std::ssize(mMeterBackgroundObjects),
                  "Requested position for cell outside of the meter.");

    const engine::SceneObject& piece = *mMeterBackgroundObjects[cell];
    // The whole width is cut to an integer before it is halved, so a piece 41.5 wide gives an
    // offset of 20.5.
    return piece.convertToWorldSpace({}) + stage::Vec2{std::trunc(widthOf(piece)) / 2, 0.0f};
}

void BonusTileFormationUIComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&Meter::mMeterContainer>("MeterContainer");
    registerMember<&Meter::mLeftCellOffset>("LeftCellOffset");
    registerMember<&Meter::mMiddleCellOffset>("MiddleCellOffset");
    registerMember<&Meter::mRightCellOffset>("RightCellOffset");
    registerMember<&Meter::mUnfilledColor>("UnfilledColor");
    registerMember<&Meter::mFilledColor>("FilledColor");
    registerMember<&Meter::mBonusImageContainer>("BonusImageContainer");
    registerMember<&Meter::mBonusImageBackground>("BonusImageBackground");
    registerMember<&Meter::mOnBecomeFullTriggers>("OnBecomeFullTriggers");
    registerMember<&Meter::mOnBecomeNotFullTriggers>("OnBecomeNotFullTriggers");
}

void BonusTileFormationUIComponent::onAddedToScene() {
    const BonusTileFormationComponent& formation = getBonusFormation();
    const auto& selection = requireRootComponent<TileSelectionComponent>("Tile Selection Component doesn't exist");
    const auto& word = requireRootComponent<WordFormationComponent>("Word Formation Component doesn't exist");
    formation.getTilesToClearChangedSignal().connect<&Meter::refreshMeter>(this);
    selection.getAfterTileIsAddedSignal().connect<&Meter::refreshMeter>(this);
    selection.getAfterLastTileIsRemovedSignal().connect<&Meter::onTileDeselected>(this);
    word.getPreValidWordPlayedSignal().connect<&Meter::onPreValidWordPlayed>(this);
    word.getWordFormationStartedSignal().connect<&Meter::onWordFormationStarted>(this);

    // A disabled formation only hides the meter; the row is still built and the signals stay
    // connected.
    if (!formation.isEnabled()) getOwner()->setVisible(false);
    setupMeter();
}

void BonusTileFormationUIComponent::onRemovedFromScene() {
    // The root components may already be gone during teardown, so each is looked up without the
    // demand that onAddedToScene makes.
    if (const auto* const formation = getRootComponent<BonusTileFormationComponent>()) {
        formation->getTilesToClearChangedSignal().disconnect<&Meter::refreshMeter>(this);
    }
    if (const auto* const selection = getRootComponent<TileSelectionComponent>()) {
        selection->getAfterTileIsAddedSignal().disconnect<&Meter::refreshMeter>(this);
        selection->getAfterLastTileIsRemovedSignal().disconnect<&Meter::onTileDeselected>(this);
    }
    if (const auto* const word = getRootComponent<WordFormationComponent>()) {
        word->getPreValidWordPlayedSignal().disconnect<&Meter::onPreValidWordPlayed>(this);
        word->getWordFormationStartedSignal().disconnect<&Meter::onWordFormationStarted>(this);
    }
    clearMeter();
}

void BonusTileFormationUIComponent::setupMeter() {
    clearMeter();
    const unsigned length = getBonusFormation().getTilesToClearToEarnBonusTile();
    float x = 0.0f;
    for (unsigned i = 0; i < length; ++i) {
        // The first test wins when the length is 1, so such a meter is a left piece alone.
        if (i == 0) {
            x += addPiece(LEFT_PIECE, x, mLeftCellOffset);
        } else if (i == length - 1) {
            x += addPiece(RIGHT_PIECE, x, mRightCellOffset);
        } else {
            x += addPiece(MIDDLE_PIECE, x, mMiddleCellOffset);
        }
    }

    mMeterContainer->addChild(mBonusImageBackground);
    mBonusImageBackground->setPositionX(x);
    // Centres the row together with the picture's background, which sits at its right end: pieces
    // adding up to 100 and a background of 40 put the container at -70.
    mMeterContainer->setPositionX(-(x + widthOf(*mBonusImageBackground)) / 2);
    refreshMeter();
}

float BonusTileFormationUIComponent::addPiece(const char* name, float x, float cellOffset) {
    engine::SceneObject* const piece = createMeterObject(name);
    piece->setPositionX(x);
    const float width = widthOf(*piece);
    mMeterContainer->addChild(piece);
    mMeterBackgroundObjects.emplace_back(piece);

    // The cell gets no parent yet. Its reference in mCells keeps it alive until refreshCells hangs
    // it on the piece, which is why its position is in the piece's own coordinates.
    engine::SceneObject* const cell = createMeterObject(CELL);
    cell->setPositionX(cellOffset + width / 2);
    cell->setCascadeColorEnabled(true);
    mCells.emplace_back(cell);
    return width;
}

void BonusTileFormationUIComponent::refreshMeter() {
    const BonusTileFormationComponent& formation = getBonusFormation();
    const auto length = static_cast<int>(formation.getTilesToClearToEarnBonusTile());
    // The predicted count includes the word being formed, which is what makes the meter run ahead
    // of the real count.
    const auto missing = static_cast<int>(formation.getPredictedTilesToClearUntilNextBonusTile());
    // A cost of 0 would divide by zero here, and there are no cells to colour then.
    if (const int filled = length - missing; length > 0) {
        refreshCells(filled, blend(mUnfilledColor, mFilledColor, static_cast<float>(filled) / length));
    }
    refreshBonusImage();
    setFull(missing == 0);
}

void BonusTileFormationUIComponent::refreshCells(int filledCells, stage::Color3 color) {
    for (int i = 0; i < std::ssize(mCells); ++i) {
        engine::SceneObject& cell = *mCells[i];
        // Filled cells share one colour, so the whole bar changes as it grows. A cell already on
        // its piece is only recoloured, and one that is taken off survives through mCells.
        if (i < filledCells) {
            if (!cell.getParent()) mMeterBackgroundObjects[i]->addChild(&cell);
            cell.setColor(color);
        } else {
            cell.removeFromParent();
        }
    }
}

void BonusTileFormationUIComponent::refreshBonusImage() {
    std::string name = engine::StringUtilities::stripFilePathAndExtension(getBonusFormation().getBonusTileToCreate());
    // This runs with every refresh, so an unchanged name must stop here or the same picture would
    // be pooled and created again each time.
    if (name == mBonusImageName) return;

    mBonusImageName = std::move(name);
    if (mBonusImage) returnToPool(*mBonusImage);
    mBonusImage = createMeterObject(mBonusImageName);
    mBonusImageContainer->addChild(mBonusImage);
}

void BonusTileFormationUIComponent::setFull(bool isFull) {
    // Triggers fire on a change only. The flag starts as false, so a meter that begins unfilled
    // fires nothing.
    if (std::exchange(mIsFull, isFull) == isFull) return;
    trigger(isFull ? mOnBecomeFullTriggers : mOnBecomeNotFullTriggers);
    if (isFull) LOG(Trace) << "METER IS NOW FULL";
}

void BonusTileFormationUIComponent::clearMeter() {
    // The exchange empties the member first while the temporary keeps the objects alive for the
    // loop. Cells go before the pieces that may hold them.
    for (const auto& cell : std::exchange(mCells, {})) returnToPool(*cell);
    for (const auto& piece : std::exchange(mMeterBackgroundObjects, {})) returnToPool(*piece);
}

BonusTileFormationComponent& BonusTileFormationUIComponent::getBonusFormation() const {
    return requireRootComponent<BonusTileFormationComponent>("Bonus Tile Formation Component doesn't exist");
}

void BonusTileFormationUIComponent::onTileDeselected() {
    // A valid word switches this off before its tiles are deselected, and the next word's start
    // switches it on again. In between, the meter still follows the formation's own count through
    // its change signal.
    if (mRefreshesOnDeselection) refreshMeter();
}

}  // namespace game
