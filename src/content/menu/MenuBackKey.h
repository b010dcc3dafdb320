#pragma once

#include "engine/core/GameObject.h"
#include "engine/input/BackKeyHandler.h"
#include "game/menu/MainMenuManager.h"

namespace content::menu {

// The back key (Escape) of the menu: it closes the quit question or an open overlay (names,
// feedback), returns from any panel to the start panel, and on the start panel asks whether to
// quit.
class MenuBackKey : public engine::BackKeyHandler {
 public:
  engine::Ref<game::menu::MainMenuManager> menu;
  engine::Ref<engine::GameObject> quitQuestion;
  engine::Ref<engine::GameObject> namePanel;
  engine::Ref<engine::GameObject> feedbackPanel;

  // What one press of the back key does.
  void Back();
  void OnBack() override { Back(); }
};

}  // namespace content::menu
