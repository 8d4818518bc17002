/*
 * Holds message names as shared constants, so that a misspelt constant fails to compile where a
 * misspelt literal would not.
 */
#pragma once

/// The messages that change how an object looks. docs/widgets.md says who takes each, and with what.
namespace engine::appearanceMessages {

// Being inline, each array is a single object across all source files that include this header. If
// a text changes, any place that spells the name out, such as scene data, has to change with it.
inline constexpr char SET_SCALE[] = "SetScale";
inline constexpr char SET_COLOR[] = "SetColor";
inline constexpr char SET_TEXT_COLOR[] = "SetTextColor";
inline constexpr char SET_OPACITY[] = "SetOpacity";
inline constexpr char SCALE_TO[] = "ScaleTo";
inline constexpr char COLOR_TO[] = "ColorTo";
inline constexpr char COLOR_BY[] = "ColorBy";
inline constexpr char FADE_IN[] = "FadeIn";
inline constexpr char FADE_OUT[] = "FadeOut";
inline constexpr char OPACITY_TO[] = "OpacityTo";
inline constexpr char PLAY_ANIMATION[] = "PlayAnimation";
inline constexpr char PLAY_SPRITE_ANIMATION[] = "PlaySpriteAnimation";
inline constexpr char ADD_ANIMATION[] = "AddAnimation";
inline constexpr char STOP_ANIMATION[] = "StopAnimation";
inline constexpr char PLAY_PARTICLE[] = "PlayParticle";
inline constexpr char STOP_PARTICLE[] = "StopParticle";
inline constexpr char ROTATE_BY[] = "RotateBy";
inline constexpr char SET_STRING[] = "SetString";

}  // namespace engine::appearanceMessages
