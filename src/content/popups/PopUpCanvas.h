#pragma once

#include "engine/core/World.h"

namespace game::popups {
class PopUpSystem;
}
namespace VELKO::PopupSystem {
class PopUpSystem;
}

namespace content::popups {

// Drawn over the menu's panels and under toasts and house ads.
inline constexpr int kPopUpCanvasOrder = 60;

// A canvas with a holder for floating texts and a pop-up system of each copy on it, with the
// templates of this folder (plain labels for the game's copy, rich ones for the library's).
game::popups::PopUpSystem& BuildPopUpSystem(engine::World& world);
VELKO::PopupSystem::PopUpSystem& BuildLibraryPopUpSystem(engine::World& world);

}  // namespace content::popups
