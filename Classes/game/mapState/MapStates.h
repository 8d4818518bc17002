#pragma once

/// The states that lead to and from a city's map.
namespace game::mapStates {

inline constexpr char MAP_LOADING_TRANSITION[] = "states/transitions/mapLoadingTransition";
inline constexpr char NEXT_MAP_LOADING_TRANSITION[] = "states/transitions/nextMapLoadingTransition";
inline constexpr char LEVEL_START_DIALOG[] = "states/UI/maps/progression/levelStartDialog";
inline constexpr char OUT_OF_ENERGY_DIALOG[] = "states/UI/maps/progression/outOfEnergyDialog";

}  // namespace game::mapStates
