#pragma once

namespace stage {

/// Something due within this many seconds is due now, so that rounding never costs a whole frame:
/// sixty steps of a sixtieth complete one second.
inline constexpr double TIME_TOLERANCE = 1e-4;

}  // namespace stage
