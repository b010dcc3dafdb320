#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/menu/Property_TokenCollector.h"

namespace content::menu {

// How the seats of one layout start and whether the player may switch them.
struct SeatPlan {
  std::vector<bool> computer;  // one entry per seat, seat 1 first
  bool canChangeType = false;
};

// A seat layout of the plan's seat count: a small board whose four corners are the colours
// where they sit on the real board (a tap on a corner seats player 1 there and the others
// clockwise after it, or opposite with two seats), and one switch per seat below it showing
// "P1", "AI" and so on. The collector sits on the returned object; the name button, when
// given, is enabled only while a seat is human.
game::menu::Property_TokenCollector& BuildSeatLayout(engine::GameObject& parent, const char* name,
                                                     const SeatPlan& plan,
                                                     engine::ui::Button* nameButton);

}  // namespace content::menu
