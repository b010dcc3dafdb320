#pragma once

#include "engine/core/Component.h"

namespace content::menu {

// Paints a seat's switch in the colour stored for that seat, so the switches below the little
// board show which corner each seat plays.
class SeatChipColour : public engine::Component {
 public:
  int seatNumber = 1;

  void Update(float deltaTime) override;
};

}  // namespace content::menu
