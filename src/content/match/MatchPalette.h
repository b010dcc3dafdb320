#pragma once

#include <glm/vec4.hpp>

#include "game/match/MatchTypes.h"

namespace content::match {

// Plain colours of the board's objects; the front end's looks may paint over them.
inline glm::vec4 ColorOf(game::match::GotiColor color) {
  switch (color) {
    case game::match::GotiColor::Red:
      return {0.90f, 0.22f, 0.20f, 1.0f};
    case game::match::GotiColor::Blue:
      return {0.20f, 0.45f, 0.90f, 1.0f};
    case game::match::GotiColor::Yellow:
      return {0.96f, 0.80f, 0.15f, 1.0f};
    case game::match::GotiColor::Green:
      return {0.20f, 0.70f, 0.32f, 1.0f};
    default:
      return {1.0f, 1.0f, 1.0f, 1.0f};
  }
}

inline constexpr glm::vec4 kTrackColor{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kSafeColor{0.85f, 0.85f, 0.85f, 1.0f};

}  // namespace content::match
