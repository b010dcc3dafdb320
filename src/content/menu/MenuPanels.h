#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "game/economy/CurrencyManager.h"
#include "game/menu/AvatarSelectionSystem.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/NameSelectionSystem.h"
#include "game/menu/SettingMenu.h"

namespace content::menu {

// What every panel builder needs: the canvas root it builds under, the menu's controller and
// the components on the controller's object that panels point into.
struct MenuContext {
  engine::GameObject& root;
  game::menu::MainMenuManager& manager;
  game::economy::CurrencyManager& coins;
  game::menu::AvatarSelectionSystem& avatars;
  game::menu::SettingMenu& settings;
  bool firstVisit = false;  // the first menu of this installation: the start gift comes with it
  bool debug = false;       // debugging controls (the log console) on the settings panel
  engine::Ref<game::menu::MainMenuManager> menu() const { return &manager; }
};

// Each builder makes one panel (hidden or shown as the controller decides when it wakes) and
// sets the controller's fields that belong to it.
void BuildStartPanel(MenuContext& context);
// The variant panel: a card per variant, each with a "?" that opens its how-to-play page.
void BuildVariantPanel(MenuContext& context);
// The how-to-play page over the current panel (hidden); the returned function opens it for a
// variant: its rules and a picture of what makes it different.
std::function<void(game::match::LudoGameMode)> BuildHowToPlayPanel(MenuContext& context);
// The quick game and play-with-the-computer panels: variant, seat count, seat layouts, names
// (the name panel opens over them) and start.
void BuildQuickGamePanel(MenuContext& context);
void BuildComputerPanel(MenuContext& context);
void BuildBlitzPanel(MenuContext& context);
// The name panel opens over a set-up panel; its lines come and go with it.
engine::GameObject& BuildNamePanel(MenuContext& context);
void BuildAvatarPanel(MenuContext& context);
void BuildSettingsPanel(MenuContext& context);
// The feedback menu (hidden), opened over the settings panel by its feedback row.
engine::GameObject& BuildFeedbackPanel(MenuContext& context);
void BuildShopPanel(MenuContext& context);
// The player's statistics (matches, wins and places per variant, captures, best streak) over
// the start panel, hidden until its button opens it.
engine::GameObject& BuildStatisticsPanel(MenuContext& context);
// The online panel (hidden): create a room, join one by its code or find a quick match, then
// the room's lobby until its match starts. Nothing where the platform has no online client.
engine::GameObject* BuildOnlinePanel(MenuContext& context);
// "Leave the game?" with Yes and No, over everything.
engine::GameObject& BuildQuitQuestion(MenuContext& context);

// The store's review card and immediate-update panel over everything, hidden until the store
// shows them; fills the world's store presenter.
void BuildStorePanels(MenuContext& context);

// The coin balance in a dark pill with the coin before it.
engine::GameObject& CoinPill(MenuContext& context, engine::GameObject& parent, const char* name);

}  // namespace content::menu
