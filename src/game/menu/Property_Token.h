#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/match/MatchTypes.h"

namespace game::menu {

class Property_PlayerSwitcher;

// One colour option of one seat: the seat key it writes, the colour, its button and highlight,
// the options of the other seats chosen with it, and the seat whose type applies to its colour.
class Property_Token : public engine::Component {
 public:
  std::string playerSelectionContainerName = "Player 1";
  match::GotiColor gotiColor = match::GotiColor::White;
  engine::Ref<engine::ui::Button> tokenButton;
  engine::Ref<engine::GameObject> tokenSelectionImg;
  std::vector<engine::Ref<Property_Token>> alternativeToken;
  engine::Ref<Property_PlayerSwitcher> tokenHolderParent;
};

}  // namespace game::menu
