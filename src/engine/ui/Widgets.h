#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/WidgetStyle.h"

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

// A child object with a RectTransform; placed at the centre of its parent by default.
RectTransform& CreateRect(GameObject& parent, std::string name);
// A screen-space canvas scaled so the reference area fits the screen (Expand), with its root
// object.
Canvas& CreateCanvas(World& world, std::string name, int sortingOrder,
                     glm::vec2 referenceResolution = {1080.0f, 1920.0f});
// A plain or rounded rectangle of colour.
Image& CreatePanel(GameObject& parent, std::string name, glm::vec4 color,
                   float cornerRadius = 0.0f);
Text& CreateLabel(GameObject& parent, std::string name, std::string text, float size,
                  glm::vec4 color = glm::vec4(1.0f),
                  TextAnchor alignment = TextAnchor::MiddleCenter);
// A pill-shaped button in the style's accent colour with a drop shadow and a bold, centred
// label (the child "Label").
Button& CreateButton(GameObject& parent, std::string name, std::string label,
                     const WidgetStyle& style = {});
// A switch: a track that turns the style's "on" colour while on, with a round knob at the on
// side.
Toggle& CreateToggle(GameObject& parent, std::string name, bool isOn,
                     const WidgetStyle& style = {});
// A track with a fill (the accent colour) up to the value and a round handle.
Slider& CreateSlider(GameObject& parent, std::string name, float minValue, float maxValue,
                     float value, const WidgetStyle& style = {});
Scrollbar& CreateScrollbar(GameObject& parent, std::string name,
                           SlideDirection direction = SlideDirection::TopToBottom,
                           const WidgetStyle& style = {});
// A rounded field with the text label "Text" and the grey hint "Placeholder".
InputField& CreateInputField(GameObject& parent, std::string name, std::string placeholder,
                             const WidgetStyle& style = {});

}  // namespace engine::ui
