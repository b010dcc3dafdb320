#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <string>

#include "content/panels/OrientationLayout.h"
#include "content/panels/PanelKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetStyle.h"
#include "game/match/MatchTypes.h"

namespace content::menu {

// Colours of the menu beyond the shared panel theme.
namespace colors {
inline constexpr glm::vec4 kBlitz{0.98f, 0.55f, 0.16f, 1.0f};
inline constexpr glm::vec4 kGold{1.0f, 0.80f, 0.22f, 1.0f};
inline constexpr glm::vec4 kCard{0.15f, 0.19f, 0.32f, 1.0f};
inline constexpr glm::vec4 kCardLight{0.21f, 0.26f, 0.42f, 1.0f};
inline constexpr glm::vec4 kPill{0.05f, 0.07f, 0.14f, 0.6f};
// A seat colour as the menu paints it: the board's colour, a little softened.
glm::vec4 Seat(game::match::GotiColor color);
}  // namespace colors

// The width of the menu's column in canvas units (the reference width).
inline constexpr float kColumnWidth = 1080.0f;

// The house widget style with another accent colour.
engine::ui::WidgetStyle Style(glm::vec4 accent);

// A fixed-size child placed by its top-left corner from the anchor point of its parent.
engine::ui::RectTransform& PlaceRect(engine::GameObject& parent, std::string name, glm::vec2 anchor,
                                     glm::vec2 topLeft, glm::vec2 size);

// An image showing the picture, not pressable.
engine::ui::Image& Picture(engine::GameObject& parent, std::string name,
                           engine::ui::SpriteRef sprite, glm::vec4 tint = glm::vec4(1.0f));

// A panel filling the screen with a centred column: a header with a round back button and the
// title, and the body below it (returned). The back button runs onBack.
struct PanelParts {
  engine::GameObject* panel = nullptr;
  engine::GameObject* body = nullptr;  // the column under the header, kColumnWidth wide
  engine::ui::Button* backButton = nullptr;
};
PanelParts BuildPanel(engine::GameObject& root, std::string name, std::string title,
                      std::function<void()> onBack);

using panels::BuildOverlay;
using panels::IsLandscape;
using panels::OrientationLayout;
using panels::Overlay;
using panels::PlaceInLandscape;
using panels::Placement;

// A big card button: a round icon badge at the left, a bold label and a muted line under it.
engine::ui::Button& CardButton(engine::GameObject& parent, std::string name, std::string label,
                               std::string detail, glm::vec4 color, engine::ui::SpriteRef icon,
                               glm::vec2 size, std::function<void()> action);

// A round button showing only an icon.
// The icon a round icon button shows in a right-to-left language (an arrow the other way).
void SetRightToLeftIcon(engine::ui::Button& button, engine::ui::SpriteRef icon);

engine::ui::Button& RoundIconButton(engine::GameObject& parent, std::string name,
                                    engine::ui::SpriteRef icon, glm::vec4 color, float diameter,
                                    std::function<void()> action);

// A bold label of the section, left-aligned in a row of the given height.
engine::ui::Text& SectionLabel(engine::GameObject& parent, std::string name, std::string text,
                               float height);

}  // namespace content::menu
