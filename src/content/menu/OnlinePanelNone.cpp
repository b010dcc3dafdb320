#include "content/menu/MenuPanels.h"

namespace content::menu {

// The browser build has no online client: the start panel shows no online card.
engine::GameObject* BuildOnlinePanel(MenuContext&) {
  return nullptr;
}

}  // namespace content::menu
