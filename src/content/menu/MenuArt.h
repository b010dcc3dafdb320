#pragma once

#include <vector>

#include "content/panels/Icons.h"
#include "engine/ui/Sprite.h"
#include "game/match/MatchTypes.h"

namespace content::menu {

// Pictures of the menu, drawn with shapes so they stay sharp at any size and need no file.
namespace art {

engine::ui::SpriteRef TitleArt();      // the game's title: a small board and the word LUDO
engine::ui::SpriteRef FriendsIcon();   // two people
engine::ui::SpriteRef ComputerIcon();  // a robot head
engine::ui::SpriteRef BoltIcon();      // a lightning bolt
engine::ui::SpriteRef ShopIcon();      // a shopping bag
engine::ui::SpriteRef GearIcon();      // a cog
using panels::BackIcon;
using panels::CoinIcon;
using panels::ForwardIcon;
engine::ui::SpriteRef ChevronIcon(bool right);

engine::ui::SpriteRef PencilIcon();   // names
engine::ui::SpriteRef GiftIcon();     // daily rewards
engine::ui::SpriteRef TrophyIcon();   // challenges
engine::ui::SpriteRef WheelIcon();    // prize machine
engine::ui::SpriteRef NoteIcon();     // music
engine::ui::SpriteRef SpeakerIcon();  // sound effects
engine::ui::SpriteRef GlobeIcon();    // language
engine::ui::SpriteRef DiceIcon();     // a die showing five
// A token of the colour seen from above.
engine::ui::SpriteRef TokenIcon(game::match::GotiColor color);
using panels::Avatars;

}  // namespace art

}  // namespace content::menu
