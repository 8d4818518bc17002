#pragma once

#include <string>
#include <typeinfo>

#include "engine/utilities/TypeName.h"

// The vocabulary that the board, the rules and the interface of a level share with each other and with scene files.

/// Messages carry no argument unless one is given here.
namespace game::levelMessages {

// To the level's root, and from there to the game mode's end conditions.
inline constexpr char NO_MOVES_REMAINING[] = "NoMovesRemaining";
inline constexpr char MORE_MOVES_ADDED[] = "MoreMovesAdded";
inline constexpr char TILE_SELECTION_CHANGED[] = "TileSelectionChanged";
inline constexpr char TILE_OVERFLOW_TOP[] = "TileOverflowTop";
inline constexpr char TILE_STARTED_CLEARING[] = "TileStartedClearing";    ///< The tile, as `engine::SceneObject*`.
inline constexpr char TILE_FINISHED_CLEARING[] = "TileFinishedClearing";  ///< The same.
inline constexpr char COLLECTED[] = "Collected";
inline constexpr char TOKEN_REACHED_TARGET[] = "TokenReachedTarget";
inline constexpr char TUTORIAL_END_CONDITION_MET[] = "TutorialEndConditionMet";
inline constexpr char TRIGGER_COMPLETE[] = "TriggerComplete";
inline constexpr char ABSORB[] = "Absorb";

// To a tile; the first two also to its cell.
inline constexpr char TRIGGER[] = "Trigger";
inline constexpr char CLEAR[] = "Clear";
inline constexpr char BONUS_EXPLOSION_WARNING[] = "BonusExplosionWarning";  ///< A `stage::Color3`.
inline constexpr char BONUS_EXPLOSION_WARNING_CANCEL[] = "BonusExplosionWarningCancel";

// To a tile, for its scene file to answer.
inline constexpr char TOWER_OVERFLOW_WARNING[] = "TowerOverflowWarning";
inline constexpr char TOWER_OVERFLOW_WARNING_CANCEL[] = "TowerOverflowWarningCancel";
inline constexpr char ONE_TRIGGER_REMAINING_TO_CLEAR[] = "OneTriggerRemainingToClear";
inline constexpr char PART_OF_LONG_ENOUGH_MINIMUM_LENGTH_WORD[] = "PartOfLongEnoughMinimumLengthWord";
inline constexpr char NOT_PART_OF_LONG_ENOUGH_MINIMUM_LENGTH_WORD[] = "NotPartOfLongEnoughMinimumLengthWord";

}  // namespace game::levelMessages

namespace game::levelPaths {

inline constexpr char LETTER_TILE[] = "objects/levels/tiles/letterTile";
inline constexpr char DEFAULT_GRID_SPACE[] = "objects/levels/defaultGridSpace";
inline constexpr char FALL_THROUGH_ICON[] = "objects/levels/fallThroughIcon";
inline constexpr char GRID_SPACE_BORDER[] = "objects/levels/gridSpaceBorder";
inline constexpr char BONUS_TILE_VERTICAL_LINE[] = "objects/levels/tiles/bonusTileVerticalLine";
inline constexpr char BONUS_TILE_HORIZONTAL_LINE[] = "objects/levels/tiles/bonusTileHorizontalLine";
inline constexpr char BONUS_TILE_RIGHT_DIAGONAL_LINE[] = "objects/levels/tiles/bonusTileRightDiagonalLine";
inline constexpr char BONUS_TILE_LEFT_DIAGONAL_LINE[] = "objects/levels/tiles/bonusTileLeftDiagonalLine";
inline constexpr char BONUS_TILE_SQUARE[] = "objects/levels/tiles/bonusTileSquare";
inline constexpr char BONUS_TILE_LETTERS_IN_WORD[] = "objects/levels/tiles/bonusTileLettersInWord";
inline constexpr char PLAYER_CONTAINER[] = "objects/maps/progression/playerContainer";

inline constexpr char LEVEL_WON_DIALOG[] = "states/UI/levels/levelWonDialog";
inline constexpr char LEVEL_LOST_DIALOG[] = "states/UI/levels/levelLostDialog";
inline constexpr char CONFIRMATION_DIALOG[] = "states/UI/baseUI/confirmationDialog";
inline constexpr char LOSE_END_CONDITION_DIALOG[] = "states/UI/levels/loseEndConditionDialog";
inline constexpr char PRE_LEVEL_DIALOG[] = "states/UI/levels/preLevelDialog";
/// A level's scene is this, its city's short name, "/" and its number.
inline constexpr char LEVELS_PREFIX[] = "states/levels/";
/// Where a new player starts.
inline constexpr char FIRST_LEVEL[] = "states/levels/paris/1";

}  // namespace game::levelPaths

namespace game::levelGroups {

/// Tiles that are changing their letter or kind; a drop waits for them.
inline constexpr char TILE_UPDATING[] = "TileUpdatingGroup";
/// Tiles that a bonus tile's pattern has marked.
inline constexpr char TILE_EXPLODING[] = "TileExplodingGroup";
/// Its first member is where fly-ups go.
inline constexpr char OBJECTIVE_HUD[] = "ObjectiveHudGroup";
inline constexpr char HAZARD_TILE[] = "HazardTileGroup";
inline constexpr char HAZARD_GRID_SPACE[] = "HazardGridSpaceGroup";
inline constexpr char TILE_SELECT_DISABLED[] = "TileSelectDisabled";

/// The group that the owners of one class of component join.
template <typename Component>
std::string of() {
    return engine::runTimeTypeName(typeid(Component));
}

}  // namespace game::levelGroups
