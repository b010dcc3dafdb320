#pragma once

#include <glm/vec4.hpp>

#include "engine/ui/WidgetStyle.h"

// The house look shared by every panel of the game: colours and sizes in canvas units (for the
// reference resolution of 1080 x 1920).
namespace content::theme {

inline constexpr glm::vec4 kPanel{0.11f, 0.14f, 0.24f, 1.0f};
inline constexpr glm::vec4 kDim{0.02f, 0.03f, 0.08f, 0.62f};
inline constexpr glm::vec4 kText{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kMutedText{0.72f, 0.76f, 0.86f, 1.0f};
inline constexpr glm::vec4 kPrimary{0.21f, 0.56f, 0.96f, 1.0f};
inline constexpr glm::vec4 kSuccess{0.20f, 0.74f, 0.42f, 1.0f};
inline constexpr glm::vec4 kDanger{0.91f, 0.31f, 0.31f, 1.0f};
inline constexpr glm::vec4 kNeutral{0.30f, 0.34f, 0.46f, 1.0f};
inline constexpr glm::vec4 kTrack{0.22f, 0.26f, 0.38f, 1.0f};
inline constexpr float kButtonHeight = 132.0f;
inline constexpr float kTitleSize = 80.0f;

// What the engine's widget builders draw for the game's panels.
inline constexpr engine::ui::WidgetStyle kWidgets{
    .text = kText,
    .accent = kPrimary,
    .on = kSuccess,
    .track = kTrack,
    .knob = {0.97f, 0.98f, 1.0f, 1.0f},
    .handle = kMutedText,
    .field = {0.96f, 0.97f, 1.0f, 1.0f},
    .fieldText = {0.12f, 0.14f, 0.22f, 1.0f},
    .fieldHint = {0.55f, 0.58f, 0.66f, 1.0f},
    .buttonHeight = kButtonHeight,
    .labelSize = 52.0f,
};

}  // namespace content::theme
