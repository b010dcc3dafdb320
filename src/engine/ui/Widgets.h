#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLayout.h"

namespace engine {
class World;
}

namespace engine::ui {

class Button;
class Canvas;
class Image;
class InputField;
class RectTransform;
class Scrollbar;
class Text;
class Toggle;

// The house look shared by every panel: colours and sizes in canvas units (for the reference
// resolution of 1080 x 1920).
namespace theme {
inline constexpr glm::vec4 kPanel{0.11f, 0.14f, 0.24f, 1.0f};
inline constexpr glm::vec4 kPanelEdge{1.0f, 1.0f, 1.0f, 0.08f};
inline constexpr glm::vec4 kDim{0.02f, 0.03f, 0.08f, 0.62f};
inline constexpr glm::vec4 kText{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kMutedText{0.72f, 0.76f, 0.86f, 1.0f};
inline constexpr glm::vec4 kPrimary{0.21f, 0.56f, 0.96f, 1.0f};
inline constexpr glm::vec4 kSuccess{0.20f, 0.74f, 0.42f, 1.0f};
inline constexpr glm::vec4 kDanger{0.91f, 0.31f, 0.31f, 1.0f};
inline constexpr glm::vec4 kNeutral{0.30f, 0.34f, 0.46f, 1.0f};
inline constexpr glm::vec4 kTrack{0.22f, 0.26f, 0.38f, 1.0f};
inline constexpr float kCorner = 28.0f;
inline constexpr float kButtonHeight = 132.0f;
inline constexpr float kLabelSize = 52.0f;
inline constexpr float kTitleSize = 80.0f;
}  // namespace theme

// A child object with a RectTransform; placed at the centre of its parent by default.
RectTransform& CreateRect(GameObject& parent, std::string name);
// A screen-space canvas scaled so the reference area fits the screen (Expand), with its root
// object.
Canvas& CreateCanvas(World& world, std::string name, int sortingOrder,
                     glm::vec2 referenceResolution = {1080.0f, 1920.0f});
// A plain or rounded rectangle of colour.
Image& CreatePanel(GameObject& parent, std::string name, glm::vec4 color,
                   float cornerRadius = theme::kCorner);
Text& CreateLabel(GameObject& parent, std::string name, std::string text,
                  float size = theme::kLabelSize, glm::vec4 color = theme::kText,
                  TextAnchor alignment = TextAnchor::MiddleCenter);
// A rounded button with a drop shadow and a bold, centred label (the child "Label").
Button& CreateButton(GameObject& parent, std::string name, std::string label,
                     glm::vec4 color = theme::kPrimary);
// A switch: a track that turns the colour while on, with a round knob at the on side.
Toggle& CreateToggle(GameObject& parent, std::string name, bool isOn,
                     glm::vec4 onColor = theme::kSuccess);
// A track with a fill up to the value and a round handle.
Slider& CreateSlider(GameObject& parent, std::string name, float minValue, float maxValue,
                     float value, glm::vec4 fillColor = theme::kPrimary);
Scrollbar& CreateScrollbar(GameObject& parent, std::string name,
                           SlideDirection direction = SlideDirection::TopToBottom);
// A rounded field with the text label "Text" and the grey hint "Placeholder".
InputField& CreateInputField(GameObject& parent, std::string name, std::string placeholder);

}  // namespace engine::ui
