#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::economy {
class CurrencyManager;
}

namespace content::economy {

// The look shared by the economy's screens.
inline constexpr glm::vec4 kBackground{0.07f, 0.09f, 0.16f, 1.0f};
inline constexpr glm::vec4 kCard{0.15f, 0.19f, 0.31f, 1.0f};
inline constexpr glm::vec4 kGold{0.98f, 0.78f, 0.22f, 1.0f};
inline constexpr glm::vec4 kBackButton{0.21f, 0.26f, 0.42f, 1.0f};

// Widgets placed in one call: `anchor` on the parent, `at` from it, `box` its size.
engine::ui::Text& Label(engine::GameObject& parent, const std::string& name,
                        const std::string& text, float size, glm::vec4 color, glm::vec2 anchor,
                        glm::vec2 at, glm::vec2 box, bool bold = false,
                        engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleLeft);
engine::ui::Image& Box(engine::GameObject& parent, const std::string& name, glm::vec4 color,
                       float radius, glm::vec2 anchor, glm::vec2 at, glm::vec2 size);
engine::ui::Button& SmallButton(engine::GameObject& parent, const std::string& name,
                                const std::string& text, glm::vec4 color, glm::vec2 anchor,
                                glm::vec2 at, glm::vec2 size);
engine::ui::Text& ButtonLabel(engine::ui::Button& button);

// The place of a card just made from a template among the cards of its container.
float CardIndex(engine::GameObject& card);

// A screen: the camera, the canvas over the menu's backdrop with a round back arrow, the title
// and the coin balance, and the coin account.
struct Screen {
  engine::GameObject* root = nullptr;
  game::economy::CurrencyManager* coins = nullptr;
};
Screen OpenScreen(engine::World& world, const std::string& title);

}  // namespace content::economy
