#pragma once

#include "content/economy/ShopCatalogue.h"
#include "engine/ui/Sprite.h"

namespace content::economy {

// The pictures on the shop's cards, drawn by the game: a small board in a theme's colours, a die
// in a finish, three tokens in a cut.
engine::ui::SpriteRef BoardIcon(const std::string& name, const BoardColors& colors);
engine::ui::SpriteRef DieIcon(const std::string& name, styles::DieStyle style);
engine::ui::SpriteRef TokenIcon(const std::string& name, styles::TokenStyle style);

}  // namespace content::economy
