#pragma once

#include <cstdint>
#include <string_view>

#include "game/rules/Variant.h"

namespace game::match {

// A seat's and its tokens' colour; White means no colour.
enum class GotiColor : int { White = 0, Red = 1, Blue = 2, Yellow = 3, Green = 4 };

// The match's variant is the rules' variant (game/rules/Variant.h describes each one).
using LudoGameMode = rules::Variant;

enum class GameState : int { Playing = 0, Win = 1, Lose = 2 };

// The four playing colours in the order of their values.
inline constexpr GotiColor kPlayingColors[] = {GotiColor::Red, GotiColor::Blue, GotiColor::Yellow,
                                               GotiColor::Green};

// The colour's name in preference keys and labels; "White" for anything else.
constexpr std::string_view getGotiNameFromColor(GotiColor color) {
  switch (color) {
    case GotiColor::Red:
      return "Red";
    case GotiColor::Blue:
      return "Blue";
    case GotiColor::Yellow:
      return "Yellow";
    case GotiColor::Green:
      return "Green";
    default:
      return "White";
  }
}

// A float range, stored as given.
struct MinMax {
  MinMax(float minimum, float maximum) : min(minimum), max(maximum) {}
  float min;
  float max;
};

struct MinMaxInt {
  MinMaxInt(std::int32_t minimum, std::int32_t maximum) : min(minimum), max(maximum) {}
  std::int32_t min;
  std::int32_t max;
};

// A duration and the time accumulated towards it: add the frame time to MinActionTime, act when
// it exceeds ActionTime, then reset it to 0.
struct UniversalTiming {
  explicit UniversalTiming(float actionTime) : ActionTime(actionTime) {}
  float ActionTime;
  float MinActionTime = 0.0f;
};

}  // namespace game::match
