#pragma once

#include <glm/vec4.hpp>

namespace engine::ui {

// The colours and sizes the widget builders use, in canvas units. The defaults are a plain
// look; a game passes its own.
struct WidgetStyle {
  glm::vec4 text{1.0f, 1.0f, 1.0f, 1.0f};          // button labels
  glm::vec4 accent{0.25f, 0.5f, 0.9f, 1.0f};       // button faces, slider fills
  glm::vec4 on{0.25f, 0.7f, 0.4f, 1.0f};           // a switch's track while on
  glm::vec4 track{0.3f, 0.3f, 0.35f, 1.0f};        // switch, slider and scroll bar tracks
  glm::vec4 knob{1.0f, 1.0f, 1.0f, 1.0f};          // switch knobs and slider handles
  glm::vec4 handle{0.7f, 0.7f, 0.75f, 1.0f};       // scroll bar handles
  glm::vec4 field{1.0f, 1.0f, 1.0f, 1.0f};         // input field boxes
  glm::vec4 fieldText{0.1f, 0.1f, 0.1f, 1.0f};     // typed text
  glm::vec4 fieldHint{0.55f, 0.55f, 0.55f, 1.0f};  // placeholders
  float buttonHeight = 120.0f;
  float labelSize = 48.0f;
};

}  // namespace engine::ui
