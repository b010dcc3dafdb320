#pragma once

#include "engine/ui/Sprite.h"

namespace content::popups {

// Pictures of the pop-ups, drawn with shapes (the spinner is pixels, so that it can turn).
engine::ui::SpriteRef CoinIcon();     // a gold coin with a rim
engine::ui::SpriteRef WarningIcon();  // a rounded triangle with an exclamation mark
engine::ui::SpriteRef GiftIcon();     // a wrapped box with a bow
engine::ui::SpriteRef CloseIcon();    // a cross
engine::ui::SpriteRef SpinnerIcon();
engine::ui::SpriteRef
ConsoleIcon();  // a small screen with a prompt  // a ring that fades along three quarters of a turn

}  // namespace content::popups
