#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {
class Button;
}

namespace content::panels {

// A wide rounded button with an icon at its left and a bold label; a press plays the click
// sound and then runs the action.
engine::ui::Button& ActionButton(engine::GameObject& parent, std::string name, std::string label,
                                 glm::vec4 color, engine::ui::SpriteRef icon,
                                 std::function<void()> action);

// A full-screen dim with a card in the middle, for what opens over the current screen. The
// card is a column of `width` that grows with what is added to it; BuildOverlay puts a bold
// title at its top.
struct Overlay {
  engine::GameObject* panel = nullptr;
  engine::GameObject* card = nullptr;
};
Overlay BuildDimCard(engine::GameObject& root, const char* name, float width);
Overlay BuildOverlay(engine::GameObject& root, const char* name, const char* title, float width);
// A button at the foot of the overlay's card that closes it; the back key presses it too.
engine::ui::Button& AddCloseButton(const Overlay& overlay, std::string name, std::string label,
                                   glm::vec4 color, engine::ui::SpriteRef icon = nullptr);

// The button click, through the sound-effects group.
void PlayClick();

}  // namespace content::panels
