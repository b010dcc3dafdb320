#pragma once

#include "game/rules/Board.h"

namespace content::match {

// The board layout as the rules model sees it: the cells with their numbers, centres and safe
// points, every colour's path and the tokens' explosion reach.
game::rules::LayoutSpec RulesLayout();
const game::rules::Board& RulesBoard();

}  // namespace content::match
